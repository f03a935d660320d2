/*
 * Drives the splash, title, settings, exit prompt and mode selection through a running game and
 * checks timing, music, sounds, calls to the host and what is saved. Input comes as taps and keys
 * on the player, while the bridge functions play the host's part. Much of the behaviour depends on
 * time or on the next step, so tests wait or step between an action and its check. Stopping or
 * restarting the game inside a test shows which settings outlive a launch. The last two tests talk
 * to the scenes directly rather than through taps.
 */
#include "frontend/frontend_test.h"
#include "frontend/screens/exit_screen.h"
#include "frontend/screens/intro.h"
#include "frontend/screens/mode_select.h"
#include "frontend/screens/splash_screen.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScreensTest : public FrontEndTest {
protected:
    void openSettings() {
        player.goToTitle();
        player.tap("images/setting_btn.png");
        // Drops the sounds made on the way here, so that a test counts just its own.
        player.sounds.clear();
    }

    // The switches stand in a column at x 411, level with their captions; the caption only
    // supplies the height.
    void flip(const std::string& caption) { player.tap(Vec2{411, boxOf(caption).center().y}); }
};

TEST_F(ScreensTest, TheSplashKeepsItsTimetableWhateverIsPressed) {
    // The window has to be chosen before launch. At 1200 high it is taller than the usual 960.
    player.options.window = {540, 1200};
    player.launch();
    float now = 0;
    // Takes times since launch and waits for the difference. Going from 0.9 to 1.1 waits 0.2, and
    // exchange moves the clock on in the same expression.
    const auto waitTill = [&](float time) { player.wait(time - std::exchange(now, time)); };
    for (const auto& [time, piece] : {std::pair{1.0f, "images/logo_vanto.png"},
                                      {2.4f, "&"},
                                      {3.0f, "images/logo_rimbalu.png"},
                                      {4.0f, "Mempersembahkan"}}) {
        waitTill(time - 0.1f);
        EXPECT_FALSE(player.sees(piece)) << piece;
        waitTill(time + 0.1f);
        EXPECT_TRUE(player.sees(piece)) << piece;
    }
    waitTill(4.9f);
    expectAt("images/logo_vanto.png", {270, 1050});
    expectAt("&", {270, 950});
    expectAt("images/logo_rimbalu.png", {270, 850});
    expectAt("Mempersembahkan", {270, 60});

    // Neither the key nor the tap may shorten the splash: at 5.8 seconds it is still there, though
    // almost faded out, and by 6.05 the title has taken over.
    player.pressKey(KeyCode::Back);
    player.tap("&");
    waitTill(5.8f);
    ASSERT_NE(player.findNode<SplashScreen>(), nullptr);
    EXPECT_LT(player.find("&").getOpacity(), 60);
    EXPECT_THAT(player.sounds, ElementsAre("splash1", "splash4"));
    waitTill(6.05f);
    EXPECT_NE(player.findNode<Intro>(), nullptr);
    EXPECT_THAT(player.music(), ElementsAre("intro"));
}

TEST_F(ScreensTest, TheTitleShowsTheTagLineAndPaysABonusOnce) {
    player.launch();
    bridge::setTagline("Baris satu\nBaris dua");
    bridge::setNotificationCoins(25);
    player.goToTitle();
    expectAt("images/title.png", {270, 830});
    expectAt("Baris satu\nBaris dua", {270, boxOf("images/title.png").bottom() - 20}, anchor::top);
    // The bonus is paid in stages: nothing on arrival, the coins within 0.3 seconds, the sound and
    // picture by 2.1 seconds, and the picture gone again by 3.3.
    EXPECT_EQ(player.coins(), 0);

    player.wait(0.3f);
    EXPECT_EQ(player.coins(), 25);
    EXPECT_FALSE(player.heard("pass"));
    player.wait(1.8f);
    EXPECT_TRUE(player.heard("pass"));
    expectAt("images/bonus.png", {270, 630});
    EXPECT_EQ(player.find("x 25").getDisplayedOpacity(), 255);
    player.wait(1.2f);
    EXPECT_FALSE(player.sees("x 25") || player.sees("images/bonus.png"));

    player.goToModeSelect();
    EXPECT_TRUE(player.sees("25"));
    // Coming back builds the title again. The bonus was used up by the first visit, so the coins
    // stay at 25.
    player.pressKey(KeyCode::Back);
    player.wait(1);
    EXPECT_FALSE(player.sees("images/bonus.png"));
    EXPECT_EQ(player.coins(), 25);
}

TEST_F(ScreensTest, ABonusThatIsTakenBackAtTheLastMomentCostsNothing) {
    player.launch();
    bridge::setNotificationCoins(25);
    player.goToTitle();
    // The title looks at the amount when it pays, not when it opens. The later -5 therefore
    // replaces the 25, and a negative amount is neither paid nor taken from the player.
    bridge::setNotificationCoins(-5);
    player.wait(1);
    EXPECT_EQ(player.coins(), 0);
    EXPECT_FALSE(player.sees("images/bonus.png"));
    EXPECT_FALSE(player.heard("pass"));
}

TEST_F(ScreensTest, ABonusWaitsForTheNextTitleWhenThePlayerHurriesOn) {
    player.launch();
    bridge::setNotificationCoins(25);
    // The title is left before the moment of payment, so the bonus stays pending and is paid 0.3
    // seconds after the next title appears.
    player.goToModeSelect();
    player.wait(1);
    EXPECT_EQ(player.coins(), 0);
    player.pressKey(KeyCode::Back);
    player.wait(0.3f);
    EXPECT_EQ(player.coins(), 25);
}

TEST_F(ScreensTest, TheSwitchesActAtOnceAndAreSavedWhenTheSettingsClose) {
    openSettings();
    // Switching off sounds button2 and switching on button1. The four flips give three sounds, as
    // the last one happens while effects are still off.
    flip("Musik");
    EXPECT_THAT(player.music(), IsEmpty());
    flip("Musik");
    EXPECT_THAT(player.music(), ElementsAre("intro"));
    flip("Sound Efek");
    flip("Sound Efek");
    // Switching the effects off is still heard; switching them on is not yet.
    EXPECT_THAT(player.sounds, ElementsAre("button2", "button1", "button2"));

    flip("Musik");
    flip("Sound Efek");
    player.tap("close_btn.png");
    EXPECT_FALSE(player.sees("Musik"));
    // The game is stopped and started again, so the silence that follows can come only from the
    // saved settings.
    player.stop();
    player.sounds.clear();
    player.goToTitle();
    EXPECT_FALSE(player.heard("splash1"));
    EXPECT_THAT(player.music(), IsEmpty());

    openSettings();
    // The cross marks a switch that is on. Both were saved as off, so none is seen until the music
    // is switched on.
    EXPECT_FALSE(player.sees("images/cb_cross.png"));
    flip("Musik");
    expectAt("images/cb_cross.png", {411, 780});
    EXPECT_THAT(player.music(), ElementsAre("intro"));
}

TEST_F(ScreensTest, SigningInWaitsForTheHostAndIsRenewedOnceAtEachLaunch) {
    openSettings();
    player.tap("images/sign_in.png");
    // The tap merely passes the request to the host. The settings stay open until the host answers
    // and a step has run.
    EXPECT_THAT(player.hostCalls, ElementsAre("setGoogleSignIn true"));
    EXPECT_TRUE(player.sees("Musik"));
    // A repeated answer before the step must do no harm.
    bridge::setGoogleSignIn2(true);
    bridge::setGoogleSignIn2(true);
    player.step();
    EXPECT_FALSE(player.sees("Musik"));

    player.stop();
    player.hostCalls.clear();
    // This passes the title twice, once on the way and once on the way back, yet the host is asked
    // a single time for this launch.
    player.goToModeSelect();
    player.pressKey(KeyCode::Back);
    EXPECT_THAT(player.hostCalls, ElementsAre("setGoogleSignIn true"));

    openSettings();
    player.tap("images/sign_out.png");
    EXPECT_EQ(player.hostCalls.back(), "setGoogleSignIn false");
    player.pressKey(KeyCode::Back);
    // The answer comes after the settings have closed. It is still saved, although nothing on the
    // screen reacts to it.
    bridge::setGoogleSignIn2(false);
    player.step();
    EXPECT_THAT(player.sounds, ElementsAre("button2")) << "with the settings closed, the host's answer is silent";
    EXPECT_FALSE(save().isGoogleSignIn());
}

TEST_F(ScreensTest, TheTitlesPanelsCoverItAndCloseByButtonOrBackKey) {
    player.goToTitle();
    for (const auto& [button, text] :
         {std::pair{"images/setting_btn.png", "Privacy Policy"}, {"images/credit_btn.png", "Music & Sound FX"}}) {
        player.sounds.clear();
        player.tap(button);
        // A tap beside the panel's buttons and an unrelated key must leave it open and silent;
        // otherwise the sounds below would not be two plain pairs of opening and closing.
        player.tap(Vec2{270, 150});
        player.pressKey(KeyCode::Other);
        EXPECT_TRUE(player.sees(text));
        player.pressKey(KeyCode::Back);
        player.tap(button);
        player.tap("close_btn.png");
        EXPECT_FALSE(player.sees(text));
        EXPECT_THAT(player.sounds, ElementsAre("button1", "button2", "button1", "button2"));
    }
    player.tap("images/credit_btn.png");
    expectAt("Programming", {67, 817}, anchor::topLeft);
    expectAt("Tim Gimo", {67, 817 - 255 - 28}, anchor::topLeft);
}

TEST_F(ScreensTest, TheWebPagesComeFromTheConfiguration) {
    openSettings();
    player.tap("Privacy Policy");
    EXPECT_THAT(player.openedURLs, ElementsAre(testing::MatchesRegex("file:///.*/assets/privacy.html")));

    player.openedURLs.clear();
    // The first press closes the settings and the second opens the exit prompt, where the Rate
    // button is.
    player.pressKey(KeyCode::Back);
    player.pressKey(KeyCode::Back);
    player.tap("Rate");
    // With no store page configured nothing is opened, and the log names the missing setting
    // instead.
    EXPECT_THAT(player.openedURLs, IsEmpty());
    EXPECT_TRUE(player.logged("storePage"));

    player.writeAsset("config.json", R"({"storePage": "https://example.com/gimo"})");
    // The new configuration takes effect after a restart.
    player.restart();
    player.goToTitle();
    player.pressKey(KeyCode::Back);
    player.tap("Rate");
    EXPECT_THAT(player.openedURLs, ElementsAre("https://example.com/gimo"));
}

TEST_F(ScreensTest, TheExitPromptIsSilentAndLeadsBackOrOut) {
    player.goToTitle();
    player.sounds.clear();
    player.pressKey(KeyCode::Back);
    player.pressKey(KeyCode::Other);
    player.wait(1.1f);
    ASSERT_NE(player.findNode<ExitScreen>(), nullptr);
    EXPECT_THAT(player.music(), IsEmpty());
    EXPECT_THAT(player.sounds, IsEmpty());
    expectAt("button1.png", {304, 321.5}, anchor::bottomLeft);
    expectAt("button2.png", {56, 321.5}, anchor::bottomLeft);
    expectAt("images/star.png", {328, 414.5});

    // The back key leads from the prompt to the title, where the music returns, and then to the
    // prompt again. It never ends the game; that takes the Keluar button.
    player.pressKey(KeyCode::Back);
    EXPECT_THAT(player.music(), ElementsAre("intro"));
    player.pressKey(KeyCode::Back);
    EXPECT_FALSE(player.getEngine().hasEnded());
    player.tap("Keluar");
    EXPECT_TRUE(player.getEngine().hasEnded());
}

TEST_F(ScreensTest, TheModeSelectionUploadsTheScoresUnlessItIsLeftAtOnce) {
    player.goToModeSelect();
    player.sounds.clear();
    // Left straight away, the screen must not upload even a second later.
    player.tap("images/back_btn.png");
    player.wait(1);
    EXPECT_THAT(player.sounds, ElementsAre("button2"));
    EXPECT_THAT(player.hostCalls, IsEmpty());

    // Set in the save before the screen opens, so that one of the four uploaded totals differs
    // from 0 and can be told apart.
    save().setDuelTotalScore(70);
    player.goToModeSelect();
    player.wait(2);
    EXPECT_THAT(player.hostCalls,
                ElementsAre("uploadScoreAdv 0", "uploadScoreDuel 70", "uploadScoreHumor 0", "uploadScoreTurnament 0"));
    EXPECT_THAT(player.music(), ElementsAre("intro"));
}

TEST_F(ScreensTest, EachModeCardReportsItsModeAndZoomsOnlyWhileHeld) {
    player.launch();
    const auto scene = std::make_shared<ModeSelect>();
    // The scene is put up by hand with this callback, so a chosen card is merely noted and no mode
    // starts. Other codes are ignored.
    scene->setCallback([this](int code, int value) {
        if (code == ModeSelect::Chosen) codes.push_back(value);
    });
    director().replaceScene(scene);
    player.step();
    for (const auto& [caption, y] :
         {std::pair{"Petualangan", 756}, {"Duel", 584}, {"Ruang Humor", 412}, {"Turnamen", 240}}) {
        expectAt(caption, {480, y - 57.5f}, anchor::right);
        // Far to the left and 80 above the card's middle, which shows that the whole card takes
        // taps, not just its picture or caption.
        player.tap(Vec2{50, y + 80});
    }
    EXPECT_THAT(codes, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(player.sounds, testing::Each("button1"));

    player.wait(1);
    const float width = boxOf("images/vs.png").width;
    player.press({270, 584});
    player.wait(0.6f);
    EXPECT_NEAR(boxOf("images/vs.png").width, width * 1.2f, 0.1);
    // Sliding onto the next card before letting go chooses neither of them, and the first shrinks
    // back to its old width.
    player.moveTo({270, 412});
    player.release();
    player.wait(0.6f);
    EXPECT_NEAR(boxOf("images/vs.png").width, width, 0.1);
    EXPECT_EQ(codes.size(), 4u);
}

TEST_F(ScreensTest, ASceneThatHasBeenReplacedReportsNothingMore) {
    player.goToTitle();
    Intro* title = player.findNode<Intro>();
    title->call(Intro::Start);
    // Start has already asked for the mode selection, though the change happens at the next step.
    // The second call arrives in between and must not override it.
    title->call(Intro::Exit, 0);
    player.step();
    EXPECT_NE(player.findNode<ModeSelect>(), nullptr);
}

}  // namespace
