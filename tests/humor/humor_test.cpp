/*
 * Plays the riddle room and checks its screen, sounds, host calls and saved progress. `HumorTest`
 * swaps in a table of three short riddles, and `enterAt` opens the room at one of them with empty
 * records. The helpers `slots`, `usableKeys` and `mood` turn the drawn nodes into short strings,
 * so that a test can state a whole screen in one line. The last test uses the real table instead
 * and solves every riddle in it, on screen and on its card.
 */
#include "engine/scene/particle_effect.h"
#include "engine/text/label.h"
#include "frontend/screens/mode_select.h"
#include "frontend/ui/answer_field.h"
#include "humor/riddle_card.h"
#include "humor/ruang_humor.h"
#include "support/game_test.h"
#include "support/humor_moves.h"

using namespace engine;
using namespace humor_moves;

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The second row, index 1, is a scramble: its letters TKAAK have to be put in order as KATAK. The
// first answer contains a blank, which gets no slot of its own.
constexpr auto threeRiddles =
    "Minuman,Es apa yang cokelat dan manis?,ES TEH\n"
    "Siapa yang melompat di sawah?,TKAAK,KATAK\n"
    "Kendaraan,Ban apa yang merendam kampung?,BANJIR\n";

class HumorTest : public GameTest {
protected:
    // Written before the game starts, since the tables are read at launch.
    HumorTest() { player.writeAsset("questions/humor.csv", threeRiddles); }

    void enterAt(int index) {
        player.goToModeSelect();
        // The index has to be set before `enter`, which opens the room at the saved riddle.
        save().setHumorID(index);
        enter(player);
        forget();
    }

    // `player.events` is left alone, so the event for the riddle that was opened can still be
    // checked after `enterAt`.
    void forget() {
        player.sounds.clear();
        player.hostCalls.clear();
    }

    /// The answer box as it reads: "_" is an empty slot, a typed letter is small and a help letter is a capital.
    std::string slots() const {
        const auto* field = player.findNode<ui::AnswerField>();
        const auto columnOf = [&](const Node* node) {
            // Columns are 24 units apart, and the first is centred 24 from the left edge of the
            // box. A centre at 72 gives 3 - 1 = column 2.
            return std::lround((node->getWorldBoundingBox().center().x - field->getBox().left()) / 24) - 1;
        };
        std::string row;
        for (const Node* strip : player.findAll("input_strip.png")) {
            // Padding up to the strip's column leaves a space where the answer has a blank. "ES
            // TEH" has strips in columns 0, 1, 3, 4 and 5 and reads "__ ___". This needs the
            // strips in order from left to right.
            row.resize(columnOf(strip), ' ');
            row += '_';
        }
        for (const Node* node : player.visibleNodes()) {
            const auto* label = dynamic_cast<const Label*>(node);
            // Only labels two levels below the field are letters in the box; all other texts on
            // the screen are skipped.
            if (!label || label->getParent()->getParent() != field) continue;
            const char letter = label->getString()[0];
            // Help letters are recognised by their colour alone. `at` throws if a letter lies
            // beyond the last slot.
            row.at(columnOf(label)) = label->getTextColor() == Color{124, 32, 5} ? letter : std::tolower(letter);
        }
        return row;
    }

    std::string usableKeys() const {
        std::string letters;
        // A key's tag is the character it types. Only keys drawn with this picture count as
        // usable.
        for (const Node* key : player.findAll("vkey.png")) letters += static_cast<char>(key->getTag());
        std::ranges::sort(letters);
        return letters;
    }

    /// "t", "s" or "h": how the friend looks.
    std::string mood() const {
        // The friend can be any of the opponents, so every picture is tried. The result is empty
        // when none is on screen.
        for (const FriendId id : cast::opponents) {
            for (const std::string ending : {"t", "s", "h"}) {
                if (player.sees("fr_" + std::to_string(id) + "_" + ending + ".png")) return ending;
            }
        }
        return "";
    }

    void share() {
        player.tap("images/share2.png");
        player.step();
    }

    std::filesystem::path picturePath() const { return player.dataFolder() / "humor_share.png"; }
};

TEST_F(HumorTest, RiddlesComeInOrderAndWrapAround) {
    enterAt(0);
    const int coins = player.coins();
    // Four rounds over three riddles, so the first comes back at the end.
    for (const char* title : {"Minuman", "Siapa yang melompat di sawah?", "Kendaraan", "Minuman"}) {
        EXPECT_TRUE(player.sees(title));
        solve(player);
        next(player);
    }
    // Five events for four solved riddles, because the last `next` has already opened the fifth,
    // which is number 2 again.
    EXPECT_THAT(player.events, ElementsAre("humor_soal_no_1", "humor_soal_no_2", "humor_soal_no_3", "humor_soal_no_1",
                                           "humor_soal_no_2"));
    EXPECT_THAT(player.hostCalls, ElementsAre("uploadScoreHumor 100", "uploadScoreHumor 200", "uploadScoreHumor 300",
                                              "uploadScoreHumor 400"));
    EXPECT_TRUE(player.sees("400"));
    // Four answers at 5 coins each make 20, just as four at 100 points make the 400 above.
    EXPECT_TRUE(player.sees(std::to_string(coins + 20)));
    EXPECT_THAT(player.music(), IsEmpty());
    player.tap("images/leaderboard_small.png");
    EXPECT_EQ(player.hostCalls.back(), "showLeaderboardHumor 400");

    // "Next" has saved, so even a killed game goes on from here.
    player.stop();
    enter(player);
    EXPECT_EQ(player.shownQuestion()->answer, "KATAK");
    EXPECT_EQ(player.coins(), coins + 20);
}

TEST_F(HumorTest, ASavedIndexOutsideTheTableStartsAtTheFirstRiddle) {
    // Below the table, just past its last index of 2, and as far out as an int goes.
    for (const int index : {-7, 3, std::numeric_limits<int>::max()}) {
        enterAt(index);
        EXPECT_EQ(player.events.back(), "humor_soal_no_1");
        solve(player);
        EXPECT_EQ(save().getHumorID(), 1);
        leave(player);
    }
}

TEST_F(HumorTest, AWrongAnswerKeepsItsLettersAndSaddensTheFriendForTwoSeconds) {
    enterAt(0);
    EXPECT_EQ(slots(), "__ ___");
    // Six letters for five slots: the typing skips the blank, and the Y no longer fits.
    player.type("ESTEXY");
    EXPECT_EQ(slots(), "es tex");
    player.tap("key_back.png");
    check(player);
    EXPECT_EQ(slots(), "es te_");
    EXPECT_TRUE(player.heard("answ_wrong"));
    EXPECT_EQ(save().getHumorTotalScore(), 0);

    // 1.9 seconds is just short of the two and 2.1 is just past them.
    player.wait(1.9f);
    EXPECT_EQ(mood(), "s");
    player.wait(0.2f);
    EXPECT_EQ(mood(), "t");
    player.tap("CLR");
    EXPECT_EQ(slots(), "__ ___");
}

TEST_F(HumorTest, ASolvedRiddleIsCelebratedOnceAndLeavesNothingBehind) {
    enterAt(0);
    // A wrong check first, so that its two seconds of sadness are still running when the riddle is
    // solved.
    check(player);
    // Remembered now, so that the same spot can be tapped once the riddle is solved. That tap must
    // not score again, so the total stays at 100.
    const Vec2 checkButton = player.find("input_btn.png").getWorldBoundingBox().center();
    solve(player);
    EXPECT_TRUE(player.heard("answ_correct") && player.heard("cheers"));
    EXPECT_NE(player.findNode<ParticleEffect>(), nullptr);
    // The second counter belongs to the celebration. After eight seconds only the lasting one is
    // left.
    EXPECT_EQ(player.findAll("coin_counter.png").size(), 2u);
    EXPECT_TRUE(player.sees("ES TEH"));
    EXPECT_FALSE(player.sees("Help") || player.sees("input_text_bg.png"));

    player.tap(checkButton);
    player.wait(8);
    EXPECT_EQ(save().getHumorTotalScore(), 100);
    EXPECT_EQ(mood(), "h") << "the wrong answer's two seconds must not end the joy";
    EXPECT_EQ(player.findNode<ParticleEffect>(), nullptr);
    EXPECT_EQ(player.findNode<ui::CoinCounter>(), &player.find("coin_counter.png"));

    next(player);
    EXPECT_FALSE(player.sees("ES TEH") || player.sees("Minuman") || player.sees("images/next_btn.png"));
    EXPECT_EQ(mood(), "t");
}

TEST_F(HumorTest, AScrambleOffersOnlyTheLettersThatAreLeft) {
    enterAt(1);
    EXPECT_EQ(dynamic_cast<Label&>(player.find("TKAAK")).getFontSize(), 50);
    // KATAK has two K, two A and one T, and each letter is listed once here.
    EXPECT_EQ(usableKeys(), "AKT");
    // The pool has one T and no Z, so the second T and the Z are refused. T and K are used up,
    // leaving A, A and K, hence "AK".
    player.type("TTZK");
    EXPECT_EQ(slots(), "tk___");
    EXPECT_EQ(usableKeys(), "AK");

    // The help letter clears what was typed and fills the first slot with K. Typing another K uses
    // up the last one, so A, T and A remain.
    earnHelpLetter(player);
    player.type("K");
    EXPECT_EQ(usableKeys(), "AT") << "a help letter is taken from the pool too";

    solve(player);
    player.tap("CLR");
    EXPECT_EQ(usableKeys(), "") << "the keyboard is idle until the next riddle";
    next(player);
    EXPECT_EQ(usableKeys().size(), 26u);
}

TEST_F(HumorTest, HelpLettersReplaceWhatWasTypedAndLastUntilTheRiddleIsSolved) {
    enterAt(0);
    player.type("XYZ");
    earnHelpLetter(player);
    // XYZ is gone, and the first help letter stands in the first slot.
    EXPECT_EQ(slots(), "E_ ___");
    EXPECT_TRUE(player.heard("power_up"));
    earnHelpLetter(player);
    earnHelpLetter(player);
    const std::string helped = slots();
    // Five letters less three revealed ones.
    EXPECT_EQ(std::ranges::count(helped, '_'), 2);

    player.restart();
    enter(player);
    EXPECT_EQ(slots(), helped);
    // Clearing and deleting remove only typed letters, so the row ends up just as it was before.
    player.type("XY");
    player.tap("CLR");
    player.tap("key_back.png");
    EXPECT_EQ(slots(), helped);

    // Three riddles on, the table wraps around to the first, which has to come back without its
    // help.
    for (int i = 0; i < 3; ++i) {
        solve(player);
        next(player);
    }
    EXPECT_EQ(slots(), "__ ___");
}

TEST_F(HumorTest, AnAnswerOfAnyLengthCanBeRevealedInFullAndThenNoMoreHelpIsOffered) {
    // The answer is made of digits, which the keyboard does not offer, so only help letters can
    // fill it.
    player.writeAsset("questions/humor.csv", "Panjang,Tidak bisa diketik?," + std::string(60, '7') + "\n");
    enterAt(0);
    for (int i = 0; i < 60; ++i) earnHelpLetter(player);
    forget();
    player.tap("video_btn2.png");
    // A reward that arrives although nothing is left to reveal must pass without a sound. The full
    // row then still counts as a right answer.
    bridge::onRewarded();
    player.step();
    EXPECT_FALSE(player.sees("Iklan"));
    EXPECT_THAT(player.sounds, IsEmpty());
    check(player);
    EXPECT_EQ(save().getHumorTotalScore(), 100);
}

TEST_F(HumorTest, ARewardThatComesAfterTheAnswerChangesNothing) {
    enterAt(0);
    solve(player);
    // The reward comes between the answer and the next riddle. It must neither sound now nor
    // reveal a letter of KATAK, whose five slots stay empty.
    bridge::onRewarded();
    player.step();
    EXPECT_FALSE(player.heard("power_up"));
    next(player);
    EXPECT_EQ(slots(), "_____");

    leave(player);
    // Nobody is in the room any more, so the help saved for riddle 1 must stay empty too.
    bridge::onRewarded();
    player.step();
    EXPECT_EQ(save().getHumorHelp(1), "");
}

TEST_F(HumorTest, TheVideoOfferCanBeDeclinedAndCoversTheRoom) {
    enterAt(0);
    // The place of the key is taken before the offer covers it. A tap there must then type
    // nothing.
    const Vec2 key = player.find("Q").getWorldBoundingBox().center();
    player.tap("video_btn2.png");
    player.tap(key);
    player.tap("close_btn.png");
    EXPECT_EQ(slots(), "__ ___");

    player.tap("video_btn2.png");
    player.pressKey(KeyCode::Back);
    EXPECT_FALSE(player.sees("Iklan") || player.sees("Pause"));
    EXPECT_THAT(player.sounds, ElementsAre("button3", "button3"));
    // Neither way of declining asks the host for a video.
    EXPECT_THAT(player.hostCalls, IsEmpty());
}

TEST_F(HumorTest, TheWayOutLeadsThroughThePausePanel) {
    enterAt(2);
    // The button is still held when Back is pressed and is let go only afterwards.
    player.press(player.find("video_btn2.png").getWorldBoundingBox().center());
    player.pressKey(KeyCode::Back);
    player.release();
    EXPECT_FALSE(player.sees("Iklan")) << "a press from before the pause opens nothing over it";
    forget();
    player.pressKey(KeyCode::Back);
    player.tap("Lanjut");
    EXPECT_TRUE(player.sees("Kendaraan"));
    EXPECT_THAT(player.sounds, ElementsAre("button3"));

    leave(player);
    EXPECT_NE(player.findNode<ModeSelect>(), nullptr);
    EXPECT_THAT(player.hostCalls, ElementsAre("showInterstitial"));
    // Coming back continues at the riddle that was left unsolved.
    enter(player);
    EXPECT_TRUE(player.sees("Kendaraan"));
}

TEST_F(HumorTest, WithoutRiddlesOnlyTheWayOutWorksAndThePlayerKeepsTheirPlace) {
    player.writeAsset("questions/humor.csv", "");
    enterAt(2);
    EXPECT_TRUE(player.logged("question table 9 is empty"));
    bridge::onRewarded();
    // Taps a grid of 13 columns and 27 rows. It starts at x = 90, so the left edge of the window
    // is left out.
    for (float x = 90; x < 540; x += 35) {
        for (float y = 20; y < 960; y += 35) player.tap(Vec2{x, y});
    }
    EXPECT_THAT(player.sounds, IsEmpty());
    EXPECT_THAT(player.hostCalls, IsEmpty());
    EXPECT_THAT(player.events, IsEmpty());

    leave(player);
    EXPECT_NE(player.findNode<ModeSelect>(), nullptr);
    // The place is kept although the empty table has no index 2, so it still holds when the
    // riddles return.
    EXPECT_EQ(save().getHumorID(), 2);
}

TEST_F(HumorTest, TheSharedPictureIsAnUprightCardThatNeverShowsTheAnswer) {
    enterAt(0);
    // There is no path to share until a picture has been written.
    EXPECT_EQ(player.app().getHumorShareImagePath(), "");
    share();
    EXPECT_THAT(player.hostCalls, ElementsAre("shareHumorImage " + picturePath().string()));

    const Image card = Image::load(picturePath());
    ASSERT_EQ(card.width, 520);
    ASSERT_EQ(card.height, 710);
    EXPECT_TRUE(std::ranges::all_of(card.pixels, [](Color pixel) { return pixel.a == 255; }));
    // The two points are 40 pixels from the top and from the bottom. Balloon above and sky below
    // show that the card is not upside down.
    EXPECT_NE(card.at(220, 40), palette::sky) << "the balloon is at the top";
    EXPECT_EQ(card.at(220, 670), palette::sky);
    // Six strips, the blank's included, on the empty box.
    const Color box = card.at(260, 420);
    // Eight samples, 30 apart. Those from 185 to 335 hit the six strips, while 155 and 365 lie
    // beside them on the bare box.
    for (int x = 155; x <= 365; x += 30) EXPECT_EQ(card.at(x, 448) != box, x != 155 && x != 365) << x;

    earnHelpLetter(player);
    solve(player);
    // Removed so that the comparison reads a newly written picture. It has to match in every
    // pixel, although the riddle has since been helped and solved.
    std::filesystem::remove(picturePath());
    share();
    EXPECT_TRUE(Image::load(picturePath()).pixels == card.pixels);
}

TEST_F(HumorTest, APictureIsNotSharedWhenItCannotBeWrittenOrTheRoomIsGone) {
    enterAt(0);
    // A folder with the picture's name makes the writing fail.
    std::filesystem::create_directory(picturePath());
    player.expectError("humor_share.png");
    share();
    EXPECT_THAT(player.hostCalls, IsEmpty());

    // The room is replaced within the frame of the click.
    std::filesystem::remove(picturePath());
    player.press(player.find("images/share2.png").getWorldBoundingBox().center());
    // Input goes straight to the director, without a frame in between, so the click has been
    // handled when the room is taken away below. The picture is still written, but the room that
    // would have shared it is gone, so the host hears only of the interstitial.
    director().getInput().touchUp(player.find("images/share2.png").getWorldBoundingBox().center());
    director().dispatchInput();
    player.findNode<RuangHumor>()->call(RuangHumor::Leave, 0);
    director().swapScenes();
    releaseDetachedNodes();
    player.step();
    EXPECT_TRUE(std::filesystem::exists(picturePath()));
    EXPECT_THAT(player.hostCalls, ElementsAre("showInterstitial"));
}

using ShippedRiddlesTest = GameTest;

/// The pieces of the riddle under `root` must lie inside the balloon, one below the other.
void expectTidy(Node& root, const DatabaseEntry& riddle) {
    // Keyed by text or picture name. A name that occurs several times keeps its last box, so
    // "input_strip.png" stands for the last slot.
    std::map<std::string, Rect> boxes;
    root.forEach([&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node)) boxes[label->getString()] = node.getWorldBoundingBox();
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            boxes[sprite->getSpriteFrame().name] = node.getWorldBoundingBox();
    });
    const Rect balloon = boxes.at("dialog_baloon.png");
    const Rect answerBox = boxes.at("input_text_bg.png");
    // Heights grow upwards. Each piece has to start at or below the bottom of the one before it,
    // and the first at or below the top of the balloon.
    float ceiling = balloon.top();
    for (const Rect& box : {boxes.at(riddle.title), boxes.at(riddle.question), answerBox}) {
        EXPECT_LE(box.top(), ceiling);
        EXPECT_GT(box.left(), balloon.left());
        EXPECT_LT(box.right(), balloon.right());
        ceiling = box.bottom();
    }
    EXPECT_LT(boxes.at("input_strip.png").right(), answerBox.right()) << "the last slot";
}

TEST_F(ShippedRiddlesTest, EveryOneIsTidyOnScreenAndOnItsCardAndCanBeSolved) {
    // No window leaves less room than the design size.
    enter(player);
    const int total = player.app().getTotalQuestions(Riddles);
    // Keeps the loop from passing on a table that is missing or cut short.
    ASSERT_GE(total, 100);
    for (int index = 0; index < total; ++index) {
        // The index and the room move together: a new game opens riddle 0, and each `next` goes
        // one further.
        const Question riddle = player.app().getQuestion(Riddles, index);
        SCOPED_TRACE(riddle->question);
        expectTidy(*director().getRunningScene(), *riddle);
        expectTidy(*std::make_shared<RiddleCard>(*riddle, 1), *riddle);
        player.type(riddle->answer);
        check(player);
        next(player);
    }
    EXPECT_EQ(save().getHumorTotalScore(), 100 * total);
}

}  // namespace
