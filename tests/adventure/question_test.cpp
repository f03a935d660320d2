/*
 * Plays question rounds, with tapped answers and with typed ones, and checks when a round is won,
 * lost or goes on. Cards and question tables are set up before meet, as a round keeps the
 * questions it started with; after that a test answers, plays cards or lets time pass and reads
 * the screen. The typed rounds add their own table and a reader for the letter slots. Waits of 60
 * seconds are longer than the 50 or so that a question lasts, so they show whether the clock was
 * held or stopped.
 */
#include "adventure/adventure_test.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

using namespace engine;
using namespace adventure_moves;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class RoundTest : public AdventureTest {
protected:
    RoundTest() { player.launch(); }

    /// Walks up to that kind of examiner and starts his round.
    void meet(char examiner, const std::string& properties = "") {
        play({"F", {examiner}, "#", "S"}, {{examiner, properties}});
        walk(North);
        player.tap("Siap");
    }

    void playCard(PowerUpType type) {
        useCard(player, type);
        // Outlasts the card's flight. Until it lands its effect is missing and touches are
        // ignored, so a step right after useCard would be lost.
        player.wait(0.75f);
    }

    std::vector<float> answerHeights() const {
        std::vector<float> heights;
        for (const Node* button : player.findAll("answer_button.png")) heights.push_back(button->getPosition().y);
        return heights;
    }

    /// Whether the friend's marker is beside the right answer.
    bool friendIsRight() const {
        const Question question = player.shownQuestion();
        const float answer = player.find(question->answers[question->correct]).getParent()->getPosition().y;
        // The marker's parent lies 17 points above the parent of the answer's text, so for an
        // answer at 210 a friend who is right stands at 227.
        return player.find("pu_4_answ.png").getParent()->getPosition().y == answer + 17;
    }
};

TEST_F(RoundTest, TheShareOfRightAnswersDecides) {
    // Shares are rounded down: 2 of 3 is 66.7 and shows as 66. With no score property given, 75
    // fails and 80 passes, and a lost round adds nothing to the level's score.
    for (const auto& [asked, right, score, passes] :
         {std::tuple{4, 3, "75", false}, {5, 4, "80", true}, {3, 2, "66", false}}) {
        meet('E', "num=" + std::to_string(asked));
        EXPECT_THAT(answerHeights(), ElementsAre(210, 280, 350, 420));
        for (int i = 0; i < asked; ++i) player.answer(i < right);
        EXPECT_THAT(player.texts(), IsSupersetOf({score, passes ? "Selamat !" : "Maaf !"}));
        EXPECT_EQ(player.findAll("q_count_correct.png").size(), right);
        EXPECT_EQ(player.sounds.back().starts_with("cheers"), passes);
        player.tap("Terimakasih");
        EXPECT_EQ(level(player).getScore(), passes ? 80 : 0);
        pressBack();
        player.tap("Keluar");
        pressBack();
    }
}

TEST_F(RoundTest, TimeRunsOutOnOneQuestionButNotWhileThePickerIsOpen) {
    meet('M', "num=2");
    EXPECT_THAT(answerHeights(), ElementsAre(210, 280));
    player.wait(49);
    player.tap("items.png");
    player.wait(60);
    pressBack();
    EXPECT_FALSE(player.sees("q_count_wrong.png"));
    // The 49 seconds before the picker and 1.3 after it make 50.3, just over the limit, so the 60
    // in between did not count.
    player.wait(1.3f);
    EXPECT_TRUE(player.sees("q_count_wrong.png"));
    EXPECT_TRUE(player.sees("Mitos"));
    EXPECT_FALSE(player.sees("q1_big.png"));
    player.wait(2.1f);
    EXPECT_TRUE(player.sees("q1_big.png"));
}

TEST_F(RoundTest, AVeryLongQuestionScrolls) {
    bridge::addCSV(Umum, std::string(400, 'a') + ",1,Ya,Tidak\n");
    meet('E');
    ASSERT_TRUE(player.findNode<ScrollView>());
    EXPECT_EQ(player.findNode<ScrollView>()->getBoundingBox(), (Rect{60, 520, 420, 360}));
}

TEST_F(RoundTest, WithoutQuestionsTheRoundIsLostAndThePlayerCanLeave) {
    bridge::addCSV(Umum, "");
    meet('E');
    EXPECT_TRUE(player.logged("W/"));
    player.tap("Terimakasih");
    pressBack();
    EXPECT_TRUE(player.sees("Pause"));
}

TEST_F(RoundTest, QuestionsOutliveTheTableThatTheyCameFrom) {
    meet('M', "num=2 score=1");
    bridge::addCSV2(MitosFakta, "");
    player.tap("Mitos");
    player.tap("Fakta");
    EXPECT_TRUE(player.sees("Terimakasih"));
}

TEST_F(RoundTest, ThePassCardAnswersOneQuestionAndNothingCanBeTouchedWhileItFlies) {
    give(PassQuestion);
    give(PassExaminer);
    meet('E', "num=3");
    useCard(player, PassQuestion);
    // This answer and the tap after it fall into the card's flight. Had the answer counted, the
    // question would be marked wrong instead of correct.
    player.answer(false);
    player.tap("items.png");
    player.wait(0.7f);
    EXPECT_EQ(player.findAll("q_count_correct.png").size(), 1);
    EXPECT_EQ(player.findAll("q_count.png").size(), 2);
    EXPECT_EQ(cardsHeld(), 1);

    playCard(PassExaminer);
    EXPECT_THAT(player.texts(), ElementsAre("Kamu boleh lewat", "Terimakasih"));
    player.tap("Terimakasih");
    // Passing the examiner does not fill up the score: one question of three was right, which
    // gives 33.
    EXPECT_EQ(level(player).getScore(), 33);
}

TEST_F(RoundTest, FiftyFiftyAndAFriendHelpOnceAQuestionAndRestartTheClock) {
    bridge::addCSV(Umum, "Satu?,1,A1,B1,C1,D1\nDua?,1,A2,B2,C2,D2\n");
    give(AskFriend, 7);  // Jumprit is never wrong in this subject.
    give(FiftyFifty);
    give(FiftyFifty);
    meet('E', "num=2");
    player.wait(45);
    playCard(AskFriend);
    EXPECT_TRUE(friendIsRight());
    playCard(FiftyFifty);
    EXPECT_THAT(answerHeights(), ElementsAre(210, 280));
    EXPECT_TRUE(friendIsRight());
    // With the first 45 seconds this makes over 90 on one question, far past its limit, so the
    // cards must have set the clock back.
    player.wait(45);

    useCard(player, FiftyFifty);
    // The last card is still held, because this question has been halved already. It can be used
    // on the next one.
    EXPECT_EQ(cardsHeld(), 1);
    pressBack();
    pressBack();
    player.answer(true);
    EXPECT_FALSE(player.sees("pu_4_answ.png"));
    playCard(FiftyFifty);
    EXPECT_EQ(cardsHeld(), 0);
    EXPECT_FALSE(player.sees("items_count.png"));
}

TEST_F(RoundTest, AFriendIsRightAsOftenAsHisSkillSays) {
    constexpr int asked = 120;
    meet('E', "num=" + std::to_string(asked));
    int right = 0;
    for (int i = 0; i < asked; ++i) {
        give(AskFriend, 5);  // Skill 2: a guess, and a fifth of the rest.
        playCard(AskFriend);
        right += friendIsRight();
        player.answer(true);
    }
    // A guess hits one of four, 0.25, and a fifth of the remaining 0.75 adds 0.15, so 0.4 of 120
    // makes 48. The standard deviation is about 5.4, which puts the allowed 15 at almost three of
    // them.
    EXPECT_NEAR(right, asked * 0.4, 15);
}

TEST_F(RoundTest, TheResultIsShownOnce) {
    meet('E');
    player.answer(false);
    // F1 would pass a round that is still open. This one is already lost, and neither the key nor
    // the clock may bring up a second result.
    player.pressKey(KeyCode::F1);
    player.wait(60);
    EXPECT_EQ(player.findAll("Terimakasih").size(), 1);
    EXPECT_TRUE(player.sees("Kamu belum boleh lewat"));
}

TEST_F(RoundTest, F1UnderThePickerPassesForGood) {
    meet('T');
    player.tap("items.png");
    player.pressKey(KeyCode::F1);
    pressBack();
    player.wait(60);
    EXPECT_EQ(player.findAll("Terimakasih").size(), 1);
    EXPECT_TRUE(player.sees("Kamu boleh lewat"));
}

class TypedRoundTest : public RoundTest {
protected:
    // Both answers are the same nine letters, so the expected slots do not depend on which
    // question comes up. The space gets no slot.
    TypedRoundTest() { bridge::addCSV3(Asbun, "Satu?,BAKSO URAT\nDua?,BAKSO URAT\n"); }

    /// The letters in the slots, with _ for an empty one.
    std::string slots() const {
        std::string shown;
        for (const Node* strip : player.findAll("input_strip.png")) {
            shown += '_';
            for (const auto& sibling : strip->getParent()->getChildren()) {
                const auto* letter = dynamic_cast<const Label*>(sibling.get());
                // A letter is matched to its strip by their common parent and equal x. A strip
                // without such a label keeps its underscore.
                if (letter && letter->getPosition().x == strip->getPosition().x) shown.back() = letter->getString()[0];
            }
        }
        return shown;
    }
};

TEST_F(TypedRoundTest, AWrongAnswerIsWipedAndMayBeTriedAgain) {
    meet('T', "num=2");
    player.type("BAKX");
    player.tap("key_back.png");
    EXPECT_EQ(slots(), "BAK______");
    player.tap("input_btn.png");
    EXPECT_EQ(slots(), "_________");
    EXPECT_FALSE(player.sees("q_count_wrong.png"));

    answerRightly(player);
    player.tap("Nyerah");
    EXPECT_THAT(player.texts(), IsSupersetOf({"Maaf !", "50"}));
    EXPECT_FALSE(player.sees("CLR"));
}

TEST_F(TypedRoundTest, RunningOutOfTimeLosesTheWholeRound) {
    // One right answer of two would already reach the 50 asked for, so the loss shows that the
    // clock ends the whole round here and not just one question.
    meet('T', "num=2 score=50");
    answerRightly(player);
    player.wait(50.3f);
    EXPECT_TRUE(player.sees("Maaf !"));
}

TEST_F(TypedRoundTest, LettersCostMoreEachTimeAndNeverMoreThanThePlayerHas) {
    save().addTotalCoins(21);
    meet('T');
    player.tap("letter_help_btn.png");
    player.type("XX");
    player.tap("CLR");
    EXPECT_EQ(slots(), "B________");
    // The first two letters take 21 coins to 18, and the next cost 3, 4, 5 and 5. The one coin
    // left does not pay for a seventh, so the button goes although three slots are still open.
    for (const int left : {18, 15, 11, 6, 1}) {
        player.tap("letter_help_btn.png");
        EXPECT_EQ(player.coins(), left);
    }
    EXPECT_EQ(std::ranges::count(slots(), '_'), 3);
    EXPECT_FALSE(player.sees("letter_help_btn.png"));
}

TEST_F(TypedRoundTest, TheVideoButtonShowsOnlyWhileAVideoIsReadyAndAQuestionIsOpen) {
    meet('T');
    setVideoReady(false);
    EXPECT_FALSE(player.sees("video_btn2.png"));
    setVideoReady(true);
    player.tap("video_btn2.png");
    // Longer than the time for a question, so the round survives only if the open offer holds the
    // clock.
    player.wait(60);
    player.tap("Oke");
    EXPECT_FALSE(player.sees("video_btn2.png"));
    player.watchVideo();
    EXPECT_EQ(slots(), "B________");
    EXPECT_THAT(player.events, IsSupersetOf({"video_help_letter_1", "rewarded_help_letter_level_1"}));
    EXPECT_TRUE(player.sees("video_btn2.png"));

    player.tap("Nyerah");
    setVideoReady(true);
    EXPECT_FALSE(player.sees("video_btn2.png"));
}

TEST_F(TypedRoundTest, NothingIsTouchedBehindTheOfferAndF1UnderItPassesForGood) {
    meet('T');
    setVideoReady(true);
    // Both points are taken before the offer opens, so the taps below land where the covered
    // buttons lie.
    const Vec2 giveUp = player.find("Nyerah").getWorldBoundingBox().center();
    const Vec2 key = player.find("Q").getWorldBoundingBox().center();
    player.tap("video_btn2.png");
    player.tap(giveUp);
    player.tap(key);
    player.tap("close_btn.png");
    EXPECT_EQ(slots(), "_________");

    player.tap("video_btn2.png");
    player.pressKey(KeyCode::F1);
    player.wait(60);
    EXPECT_FALSE(player.sees("Oke"));
    EXPECT_EQ(player.findAll("Terimakasih").size(), 1);
    EXPECT_TRUE(player.sees("Kamu boleh lewat"));
}

TEST_F(TypedRoundTest, AnAnswerOfAnyLengthStaysInItsField) {
    for (const std::size_t length : {14, 60}) {
        bridge::addCSV3(Asbun, "Panjang?," + std::string(length, 'A') + "\n");
        meet('T');
        const Rect field = player.find("input_text_bg.png").getWorldBoundingBox();
        const auto strips = player.findAll("input_strip.png");
        ASSERT_EQ(strips.size(), length);
        EXPECT_LT(strips.back()->getWorldBoundingBox().right(), field.right());
        answerRightly(player);
        EXPECT_TRUE(player.sees("Selamat !"));
        player.app().showModeSelect();
        player.step();
    }
}

TEST_F(TypedRoundTest, OnlyThePassCardsAreAccepted) {
    give(FiftyFifty);
    give(PassQuestion);
    meet('T');
    player.tap("items.png");
    player.tap("pu_3_med.png");
    EXPECT_FALSE(player.sees("Gunakan"));
    pressBack();
    pressBack();
    useCard(player, PassQuestion);
    // Giving up while the card flies must not count, or the round would end lost.
    player.tap("Nyerah");
    player.wait(0.7f);
    EXPECT_TRUE(player.sees("Selamat !"));
}

}  // namespace
