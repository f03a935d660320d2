/*
 * Tries the small parts of the screen one at a time on a launched game: timer, keyboards, share
 * badge, friend marker, counters and answer buttons. A widget is put on an empty stage, mostly at
 * its middle, then driven by waiting, tapping or calling its methods. What it reports lands in the
 * fixture's lists, and pictures are counted or measured to see its state. Staging another widget
 * replaces the one before, but the lists carry on.
 */
#include "core/items/pocket.h"
#include "frontend/frontend_test.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/counters.h"
#include "frontend/widgets/friend_anim.h"
#include "frontend/widgets/g_timer.h"
#include "frontend/widgets/score_box.h"
#include "frontend/widgets/share.h"
#include "frontend/widgets/v_keyboard.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WidgetsTest : public FrontEndTest {
protected:
    WidgetsTest() { player.launch(); }

    std::size_t count(const std::string& picture) const { return player.findAll(picture).size(); }

    const Vec2 middle{270, 480};
};

TEST_F(WidgetsTest, TheTimerDarkensClockwiseTicksAndReportsOnce) {
    // Six seconds over 24 lamps make 0.25 seconds per lamp, so none is dark at 0.15 and the first
    // is at 0.25. The 3 sets how many of the last seconds sound tick2.
    stage(std::make_shared<GTimer>(noteCode()), middle)->setTime(6, 3);
    player.wait(0.15f);
    EXPECT_EQ(count("timer_on.png"), 24u);
    player.wait(0.1f);
    ASSERT_EQ(count("timer_off.png"), 1u);
    const Vec2 first = boxOf("timer_off.png").center() - middle;
    // On a ring of radius 30 the first lamp sits 15 degrees past the top, at 30 sin 15 = 7.8 and
    // 30 cos 15 = 29.
    EXPECT_NEAR(first.x, 7.8, 0.2);
    EXPECT_NEAR(first.y, 29, 0.2);

    player.wait(2.85f);
    EXPECT_EQ(count("timer_off.png"), 12u);
    player.wait(3.05f);
    // At 6.15 seconds the time is up but the report has not been made; it follows a moment after
    // the end.
    EXPECT_THAT(codes, IsEmpty());
    player.wait(3);
    EXPECT_THAT(codes, ElementsAre(1));
    EXPECT_EQ(count("timer_on.png"), 0u);
    EXPECT_THAT(player.sounds, ElementsAre("tick", "tick", "tick", "tick2", "tick2", "tick2", "time_up"));
}

TEST_F(WidgetsTest, TheTimerPausesStopsAndStartsAfresh) {
    GTimer* timer = stage(std::make_shared<GTimer>(noteCode()), middle);
    player.wait(25);
    timer->setPause(true);
    player.sounds.clear();
    // Time spent paused doesn't count. The report comes between 50.1 and 50.3 seconds of running
    // time, whatever the pause lasted.
    player.wait(30);
    EXPECT_EQ(count("timer_off.png"), 12u);
    EXPECT_THAT(player.sounds, IsEmpty());
    timer->setPause(false);
    player.wait(25.1f);
    EXPECT_THAT(codes, IsEmpty());
    player.wait(0.2f);
    EXPECT_THAT(codes, ElementsAre(1));

    timer->setTime(2.9f, 1);
    // The reset starts the count afresh from the new time, with the fraction cut off: 2.9 becomes
    // 2, so 2.3 seconds are enough for the report.
    timer->reset();
    EXPECT_EQ(count("timer_on.png"), 24u);
    player.wait(2.3f);
    EXPECT_THAT(codes, ElementsAre(1, 1)) << "a new count is of whole seconds";
    timer->reset();
    // Stopping ends the count for good, with no report, which is why the size stays at 2.
    timer->stop();
    player.wait(5);
    EXPECT_EQ(codes.size(), 2u);
}

TEST_F(WidgetsTest, EveryKeyOfTheKeyboardReportsAndSounds) {
    stage(std::make_shared<VKeyboard>(540));
    expectAt("Q", {31.01, 200});
    expectAt("L", {482.44, 128});
    expectAt("CLR", {46.67, 56});
    expectAt("key_back.png", {489.33, 56});

    std::vector<Report> expected;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        player.type({letter});
        // A letter reports code 0 with the character as its value, 65 for A. Erasing reports 1 and
        // clearing 2, both with value 0.
        expected.emplace_back(0, letter);
    }
    player.tap("key_back.png");
    player.tap("CLR");
    expected.insert(expected.end(), {{1, 0}, {2, 0}});
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(player.sounds, std::vector<std::string>(28, "button_answ"));
}

TEST_F(WidgetsTest, ALimitedKeyboardTakesOnlyWhatItsPoolStillHolds) {
    VKeyboard2* keyboard = stage(std::make_shared<VKeyboard2>(540));
    const auto heardOf = [&](const std::string& letters) {
        player.type(letters);
        std::string heard;
        // Taking the reports out and leaving an empty list means the next call hears just its own
        // letters.
        for (const auto& [code, letter] : std::exchange(reports, {})) heard += static_cast<char>(letter);
        return heard;
    };
    keyboard->setLetters("KATAK");
    // The pool alone blocks nothing: Z works although KATAK lacks it. The limit applies from the
    // first onInputCheck.
    EXPECT_EQ(heardOf("KATZ"), "KATZ");
    // KATAK holds two K, two A and one T. With KAK typed, one A and one T are left, so K goes dead
    // along with Z.
    keyboard->onInputCheck("KAK");
    EXPECT_EQ(heardOf("KATZ"), "AT");
    EXPECT_EQ(dynamic_cast<Label&>(player.find("K")).getTextColor(), (Color{8, 12, 4, 66}));
    // The check counts from the whole pool again, so a shorter text gives the K back. Pressing
    // keys doesn't use letters up by itself.
    keyboard->onInputCheck("KA");
    EXPECT_EQ(heardOf("KATZ"), "KAT");

    keyboard->setLetterAll();
    keyboard->disableButton('A');
    // With the pool lifted, a check no longer limits letters, but it must not revive the key that
    // was disabled by hand.
    keyboard->onInputCheck("KT");
    EXPECT_EQ(heardOf("KATZ"), "KTZ");
}

TEST_F(WidgetsTest, TheShareBadgeShowsItsFriendAndFadesAsOne) {
    for (const int kind : {0, 9}) {
        Share* badge = stage(std::make_shared<Share>(2, kind), middle);
        // Kinds 0 and 9 show friend 1 whatever friend is passed in; kind 1 below keeps the 7 it
        // was given and shows no face.
        EXPECT_EQ(badge->friendId, 1);
        expectAt("fr_1.png", {boxOf("images/share.png").left() + 73, middle.y});
        badge->setOpacity(0);
        EXPECT_FALSE(player.sees("fr_1.png") || player.sees("images/share.png"));
    }
    EXPECT_EQ(stage(std::make_shared<Share>(7, 1), middle)->friendId, 7);
    EXPECT_FALSE(player.sees("fr_7.png"));
    player.tap("images/share2.png");
    EXPECT_THAT(reports, ElementsAre(Report{0, 0}));
}

TEST_F(WidgetsTest, TheFriendMarkerNudgesOnceASecond) {
    stage(std::make_shared<FriendAnim>("pu_4_answ.png", "fr_3.png"), middle);
    // The waits add up to samples at 0.95, 1.42, 1.92 and 2.42 seconds: at rest, pushed out by 20,
    // back, and out again. The face rests 10 right of the middle.
    for (const auto& [seconds, offset] : {std::pair{0.95f, 0}, {0.47f, 20}, {0.5f, 0}, {0.5f, 20}}) {
        player.wait(seconds);
        EXPECT_NEAR(boxOf("fr_3.png").center().x, middle.x + 10 + offset, 2);
    }
}

TEST_F(WidgetsTest, NumbersGrowToTheLeftAndStayOnTheirPlates) {
    ScoreBox* score = stage(std::make_shared<ScoreBox>(0), middle);
    score->setScore(-12345);
    expectAt("-12345", {boxOf("images/score.png").right() - 8, middle.y}, anchor::right);

    ui::CoinCounter* coins = stage(std::make_shared<ui::CoinCounter>(7), middle);
    const Rect plate = boxOf("coin_counter.png");
    expectAt("7", {plate.left() + 70, plate.top() - 23});
    for (const int amount : {9999, 88888, 1234567}) {
        coins->setCoins(amount);
        const auto& number = dynamic_cast<Label&>(player.find(std::to_string(amount)));
        EXPECT_EQ(number.getLineCount(), 1) << amount;
        // The drawn width is the text's width times its scale, so a long number has to shrink to
        // stay within 70 rather than wrap.
        EXPECT_LE(number.getTextSize().width * number.getScale().x, 70) << amount;
        expectAt(std::to_string(amount), {plate.left() + 110, plate.top() - 23}, anchor::right);
    }
}

TEST_F(WidgetsTest, TheItemsBadgeCountsThePocket) {
    auto* button = stage(std::make_shared<ui::ItemsButton>([this] { codes.push_back(0); }), middle);
    EXPECT_THAT(player.texts(), IsEmpty());
    Pocket::getInstance()->addContent(PowerUp::create(FiftyFifty));
    // The badge doesn't watch the pocket; it shows the new count after a refresh.
    button->refresh();
    EXPECT_THAT(player.texts(), ElementsAre("1"));
    player.tap(middle);
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(WidgetsTest, AnswerButtonsStackUpwardAndReportTheirIndex) {
    Node* parent = stage(std::make_shared<Node>());
    // numAnswers decides how many buttons are made, so the third answer is left out.
    ui::addAnswerButtons(*parent, {.answers = {"Mitos", "Fakta", "Sisa"}, .numAnswers = 2}, 400, middle, noteCode());
    EXPECT_THAT(player.texts(), ElementsAre("Mitos", "Fakta"));
    // With a width of 400 the button reaches 200 to each side, so 190 is just inside, and 70
    // higher lies the second answer, index 1.
    player.tap(middle + Vec2{190, 70});
    player.tap("Mitos");
    EXPECT_THAT(codes, ElementsAre(1, 0));
}

}  // namespace
