/*
 * Plays the game at random from a seed and checks that its rules hold and that each listed screen
 * is reached. Monkey picks weighted moves, some blind and some sensible, and after each one notes
 * the types of the nodes in the running scene. The test calls act() and then checkTheRules(), and
 * after every 300 inputs it lets findTheWayOut() return to the mode selection, where
 * startAnEpisode() must begin. A broken rule or a dead end is thrown as an exception, which ends
 * the test.
 */
#include <iostream>
#include <random>
#include <set>
#include <typeindex>

#include <cxxabi.h>

#include "adventure/level/result_panels.h"
#include "adventure/map/level_map.h"
#include "engine/ui/button.h"
#include "framework/touch_widget.h"
#include "frontend/screens/mode_select.h"
#include "soak/soak.h"
#include "support/adventure_moves.h"
#include "support/game_test.h"

using namespace engine;

namespace {

// Serves both as the filter for what notice() records and as the goal of the test. The names must
// be spelled as className() gives them, with the outer class in front of a nested one.
const std::set<std::string> scenesAndPanels{"SplashScreen",
                                            "Intro",
                                            "SettingScreen",
                                            "CreditScreen",
                                            "ExitScreen",
                                            "ModeSelect",
                                            "LevelMap",
                                            "Shop",
                                            "Shop::VideoDialog",
                                            "Dialog",
                                            "HelpScreen",
                                            "HelpScreen::ItemView",
                                            "Level",
                                            "QuestionStart",
                                            "QuestionScreen",
                                            "QuestionScreenEssay",
                                            "QuestionScreenEssayDialog",
                                            "PowerUpAnimation",
                                            "GenericDialog",
                                            "PauseScreen",
                                            "LevelCompleted",
                                            "LevelFailed",
                                            "Share",
                                            "ShareScreen",
                                            "Duel",
                                            "DuelOpponentDetail",
                                            "DuelScreen",
                                            "DuelScreen::Question",
                                            "DuelScreen::DuelScreenResult",
                                            "Turnament",
                                            "TurnamentVS",
                                            "RuangHumor",
                                            "VideoHelp"};

/// What leads out of a screen. The monkey is slow to touch these, or it would never get deep into anything.
const std::set<std::string> waysOut{"images/back_btn.png", "Keluar", "Nyerah"};

std::string className(std::type_index type) {
    // The demangler allocates the buffer with malloc, so it has to be released with free. The
    // returned string is copied before that happens.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name.get();
}

/// Hammers the game with everything that a player and a host can do, mixed with enough sense to get on.
class Monkey {
public:
    Monkey(GamePlayer& player, unsigned seed) : player(player), dice(seed) {
        // The seed and the level are set before launch(), so that the game starts with both. The
        // progress is set afterwards, on the running game.
        player.options.seed = seed;
        // Beside the shipped levels, a small one that packs in everything, to meet it all often.
        adventure_moves::writeLevel(player, 5,
                                    {"...F...", "...#...", "ox##...", "...#...", "4T###M2", "...#...", "1C###E#",
                                     "...o...", "3V###To", "...S..."},
                                    {{'E', "block_id=1 num=2"}, {'C', "num=3"}});
        player.launch();
        GData::getInstance()->setLevelProgress(5);
    }

    void act() {
        // The weights must add up to 1000, the range of the roll. With less, some rolls would do
        // nothing; with more, the last moves would be cut short. A roll of 550 falls to 250, then
        // 50, then -30, and so picks tapAnywhere.
        static constexpr std::pair<int, void (Monkey::*)()> repertoire[] = {
            {300, &Monkey::tapSomething}, {200, &Monkey::playSensibly}, {80, &Monkey::tapAnywhere},
            {60, &Monkey::doubleClick},   {50, &Monkey::holdThrough},   {80, &Monkey::swipe},
            {80, &Monkey::pressKey},      {90, &Monkey::idle},          {50, &Monkey::notify},
            {10, &Monkey::leaveAndReturn}};
        int roll = below(1000);
        for (const auto& [weight, move] : repertoire) {
            if ((roll -= weight) < 0) {
                (this->*move)();
                break;
            }
        }
        // A game that has ended must be started again before the next input. Beside that, about
        // one input in 5000 restarts it for no reason.
        if (player.getEngine().hasEnded() || below(5000) == 0) player.restart();
        // Looks only once the move is over, so a screen that opens and closes within one move is
        // not counted.
        director().getRunningScene()->forEach([this](Node& node) { notice(typeid(node)); });
    }

    /// Gets to the mode selection with the plainest of means, or throws.
    void findTheWayOut() {
        for (int tries = 0; !player.findNode<ModeSelect>(); ++tries) {
            // Counts attempts, not time: after 401 of them, half a second of waiting each, the
            // screen counts as a dead end, and the texts on it go into the message.
            if (tries > 400)
                throw std::runtime_error("There is no way out of: " + testing::PrintToString(player.texts()));
            // The names are tried in this order, and only the first one found is tapped. Back is
            // the fallback, and the only move while "Rate" is shown.
            if (player.sees("Rate") ||
                !tapFirstOf({"Keluar", "Terimakasih", "Batal", "Nggak mau", "Nanti Aja", "OK", "close_btn.png", "OKE",
                             "Nyerah", "answer_button.png", "Terima", "images/start_btn.png"})) {
                player.pressKey(KeyCode::Back);
            }
            player.wait(0.5f);
        }
    }

    /// From the mode selection into the next part of the game, so that each gets its share.
    void startAnEpisode() {
        // The adventure takes four of the eight turns, and the last one leaves through the back
        // button.
        static constexpr std::array doors{"Petualangan", "Duel",        "Petualangan", "Turnamen",
                                          "Petualangan", "Ruang Humor", "Petualangan", "images/back_btn.png"};
        // Poor one time, rich the next.
        GData::getInstance()->addTotalCoins(below(2) * 40 - player.coins());
        // An earlier notify() may have left this off, so each episode starts with a video at hand.
        bridge::setVideoLoaded(true);
        player.tap(doors[episodes++ % doors.size()]);
        knowsAnswers = below(2);
    }

    const std::set<std::string>& reached() const { return screensSeen; }
    // Comparing sizes is enough, because notice() lets only listed names into `screensSeen`.
    bool hasMoreToSee() const { return screensSeen.size() < scenesAndPanels.size(); }

private:
    void notice(std::type_index type) {
        // The insertion comes first, so a type has its name demangled only when it is first met,
        // not after every input.
        if (typesSeen.insert(type).second && scenesAndPanels.contains(className(type)))
            screensSeen.insert(className(type));
    }

    // Gives 0 to limit - 1. The limit must not be zero, so callers with a list check first that it
    // holds something.
    int below(std::size_t limit) { return static_cast<int>(dice() % limit); }
    Vec2 anywhere() { return {below(540), below(960)}; }

    bool tapFirstOf(std::initializer_list<const char*> candidates) {
        for (const char* candidate : candidates) {
            // With several matches, one is picked at random. A candidate that is not found costs
            // no roll.
            if (const auto found = player.findAll(candidate); !found.empty())
                return player.tap(*found[below(found.size())]), true;
        }
        return false;
    }

    Vec2 somethingTouchable() {
        std::vector<Vec2> spots;
        for (const Node* node : player.visibleNodes()) {
            // A TouchWidget is touched at its origin, the widgets below at the centre of their
            // box.
            if (dynamic_cast<const TouchWidget*>(node)) spots.push_back(node->getNodeToWorld().origin);
            const auto* widget = dynamic_cast<const Widget*>(node);
            if (!widget) continue;
            const auto* button = dynamic_cast<const Button*>(node);
            const Label* title = button ? button->getTitleLabel() : nullptr;
            // A button goes by its title, or by its picture if it has no title label. Other
            // widgets get an empty name, which does not make them rare.
            const std::string name = title ? title->getString() : button ? button->getNormalFrame().name : "";
            // Names of one character are rare too, or a keyboard would crowd out the rest: of 26
            // letter keys, about three stay in the draw. Disabled widgets keep a small chance,
            // since touching them must do no harm.
            const bool isRare = waysOut.contains(name) || name.size() == 1 || !widget->isEnabled();
            if (!isRare || below(8) == 0) spots.push_back(node->getWorldBoundingBox().center());
        }
        return spots.empty() ? anywhere() : spots[below(spots.size())];
    }

    void tapSomething() { player.tap(somethingTouchable()); }
    void tapAnywhere() { player.tap(anywhere()); }
    void swipe() { player.swipe(anywhere(), {below(121) - 60, below(121) - 60}); }
    // Mostly a pause of under 90 steps, but one time in thirty it may last up to 3599, long enough
    // for timers to run out.
    void idle() { player.step(below(30) == 0 ? below(3600) : below(90)); }

    void doubleClick() {
        const Vec2 spot = somethingTouchable();
        // No step comes between the clicks, so the second arrives before the game has had a frame
        // to react to the first.
        for (int click = 0; click < 2; ++click) {
            director().getInput().touchDown(spot);
            director().getInput().touchUp(spot);
        }
        player.step(2);
    }

    /// The finger stays down while something else happens.
    void holdThrough() {
        player.press(somethingTouchable());
        (this->*std::array{&Monkey::pressKey, &Monkey::idle, &Monkey::notify, &Monkey::leaveAndReturn}[below(4)])();
        player.release();
    }

    void pressKey() {
        static constexpr std::array walking{KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Other};
        const int roll = below(40);
        // Of 40 rolls, three give Back, one gives F1 and the other 36 share the five keys of the
        // list evenly.
        player.pressKey(roll < 3 ? KeyCode::Back : roll == 3 ? KeyCode::F1 : walking[below(walking.size())]);
    }

    /// Without a step of its own, so that it lands in one frame with the next input.
    void notify() {
        switch (below(6)) {
        case 0: return bridge::setGoogleSignIn2(below(2));
        // Ranges from -5 to 24, so the host also reports negative amounts. checkTheRules() then
        // sees to it that the balance does not drop below zero.
        case 1: return bridge::setNotificationCoins(below(30) - 5);
        case 2: return bridge::setTagline(below(2) ? "Halo \xF0\x9F\x98\x80\nkawan" : "");
        // The reward can arrive without a video having been asked for.
        case 3: return bridge::onRewarded();
        default: return bridge::setVideoLoaded(below(4) > 0);
        }
    }

    void leaveAndReturn() {
        player.getEngine().enterBackground();
        // The message and the tap both arrive while the game is in the background.
        notify();
        player.tap(anywhere());
        player.getEngine().enterForeground();
    }

    /// Knows every answer in some episodes, and none in the others.
    void playSensibly() {
        // Clicks that still wait their turn could take the screen away in the middle of a move.
        player.step(4);
        const Question question = player.shownQuestion();
        // The order of the cases matters: an open question goes first, since the map and the
        // general buttons are only worth trying when there is none.
        if (question && player.sees("input_btn.png")) {
            askForALetterOrType(question->answer);
        } else if (question && player.sees("answer_button.png")) {
            // Without knowledge it takes the next answer, wrapping round at the end: with four
            // answers and 3 correct, it taps 0.
            const int index = knowsAnswers ? question->correct : (question->correct + 1) % question->numAnswers;
            tapFirstOf({question->answers[index].c_str()});
        } else if (player.sees("images/start_btn.png")) {
            player.pressKey(KeyCode::Back);
        } else if (player.findNode<LevelCompleted>()) {
            player.wait(1);
        } else if (player.findNode<LevelMap>() && !player.sees("Bantuan")) {
            visitTheMap();
        } else if (!tapFirstOf({"Siap", "Terimakasih", "video_btn2.png", "Nyerah", "Tanding", "Mulai", "Lanjut",
                                "Petualangan"})) {
            stroll();
        }
    }

    /// The time can run out between two keys, and the keyboard go with it.
    void askForALetterOrType(const std::string& answer) {
        // Half the time it asks for help and leaves the typing to a later move. If neither help
        // button is there, it types after all.
        if (below(2) == 0 && tapFirstOf({"video_btn2.png", "letter_help_btn.png"})) return;
        tapFirstOf({"CLR"});
        for (const char letter : knowsAnswers ? answer : "X") {
            // Checked again for each letter, since typing needs the keyboard to be still there.
            if (player.sees("input_btn.png")) player.type({letter});
        }
        tapFirstOf({"input_btn.png"});
    }

    /// The shop stands beside level 5.
    void visitTheMap() {
        const Node* shop = nullptr;
        director().getRunningScene()->forEach([&](Node& node) {
            const auto* button = dynamic_cast<const Button*>(&node);
            if (button && button->getNormalFrame().name == "images/shop_icon.png") shop = button;
        });
        adventure_moves::scrollTo(player, *shop);
        player.wait(1);
        // One time in three it tries the shop, otherwise level 5. If the shop cannot be tapped,
        // level 5 is the fallback.
        if (below(3) > 0 || !tapFirstOf({"images/shop_icon.png"})) tapFirstOf({"5"});
    }

    void stroll() {
        // Up to four swipes, each in a random direction, stopping as soon as a question opens, so
        // that the next move can answer it.
        for (int turns = 0; turns < 4 && !player.sees("question_screen_bg.png"); ++turns) {
            adventure_moves::swipe(player, allDirections[below(4)]);
            player.step(below(60));
        }
    }

    GamePlayer& player;
    // The moves take all their chance from here, which is what lets a seed replay a run. An added
    // or removed roll changes everything after it.
    std::mt19937 dice;
    std::set<std::type_index> typesSeen;
    std::set<std::string> screensSeen;
    // Holds until the first startAnEpisode(), so the opening 300 inputs are played with the right
    // answers.
    bool knowsAnswers = true;
    std::size_t episodes = 0;
};

void checkTheRules(const GamePlayer& player) {
    if (player.coins() < 0)
        throw std::runtime_error("The balance is negative in " + testing::PrintToString(player.texts()));
    const auto* level = dynamic_cast<const Level*>(director().getRunningScene());
    if (!level) return;
    const Vec2 at = adventure_moves::heroCell(player);
    // Between two cells the hero touches both: at (2.4, 5) these are (2, 5) and (3, 5), and each
    // must be path. Standing still on a cell, the two are the same.
    for (const Vec2& cell : {Vec2{std::floor(at.x), std::floor(at.y)}, Vec2{std::ceil(at.x), std::ceil(at.y)}}) {
        if (!level->getMaze().isPath2(static_cast<int>(cell.x), static_cast<int>(cell.y)))
            throw std::runtime_error("The hero is off the path");
    }
}

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, BreaksNothingAndGetsEverywhere) {
    // Luck decides when the rarest panel turns up, so the short form plays on until it has.
    const int fewest = soakSize(10'000, 125'000), most = 125'000;
    // First, since a sanitizer's report ends the process.
    std::cout << "Seed " << GetParam() << "; running this one test again replays it." << std::endl;
    Monkey monkey(player, GetParam());
    int inputs = 0;
    // Up to `fewest` the run goes on regardless; from there to `most` only while a listed screen
    // is missing. A failed expectation also stops it, close to the input that caused it.
    while (!HasFailure() && inputs < most && (inputs < fewest || monkey.hasMoreToSee())) {
        monkey.act();
        checkTheRules(player);
        if (++inputs % 300 == 0) {
            monkey.findTheWayOut();
            monkey.startAnEpisode();
            // The records would otherwise keep growing through as many as 125,000 inputs.
            player.sounds.clear(), player.logLines.clear(), player.hostCalls.clear(), player.events.clear();
        }
    }
    std::cout << inputs << " inputs reached:";
    for (const auto& name : monkey.reached()) std::cout << ' ' << name;
    std::cout << std::endl;
    // An expectation for each name, not an assertion, so that one run reports all the screens it
    // missed.
    for (const auto& name : scenesAndPanels) EXPECT_TRUE(monkey.reached().contains(name)) << "never got into " << name;
}

// The end of the range is not included: an end of 2 runs seed 1 alone, an end of 9 runs seeds 1 to
// 8.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, soakSize(2, 9)), testing::PrintToStringParamName());

}  // namespace
