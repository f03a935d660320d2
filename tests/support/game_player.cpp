/*
 * Launches the whole game on the engine of `Player` and plays it by what the screen shows, while
 * standing in for the host that the game calls. The functions that open a screen launch the game
 * if needed; the others rely on a launch before them. Requests to the host are only noted, and a
 * test answers them itself, as `watchVideo` does.
 */
#include "support/game_player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/host/bridge.h"
#include "core/save/g_data.h"
#include "desktop/question_files.h"
#include "engine/ui/button.h"
#include "frontend/screens/intro.h"
#include "frontend/screens/mode_select.h"

using namespace engine;

void GamePlayer::launch() {
    // The engine must exist before the app is started on it, and the questions are delivered
    // before the first frame runs.
    start();
    runningApp = &bridge::startUp(*this);
    deliverQuestionFiles();
    getEngine().launch(*runningApp);
    step();
}

void GamePlayer::restart() {
    getEngine().enterBackground();
    stop();
    launch();
}

void GamePlayer::stop() {
    Player::stop();
    // The null tells `goToTitle` and `goToModeSelect` that the game has to be launched again.
    runningApp = nullptr;
}

void GamePlayer::goToTitle() {
    if (!runningApp) launch();
    waitUntil([this] { return findNode<Intro>(); }, 7);
}

void GamePlayer::goToModeSelect() {
    if (runningApp && findNode<ModeSelect>()) return;
    goToTitle();
    tap("images/start_btn.png");
}

void GamePlayer::openMode(const std::string& caption) {
    goToModeSelect();
    tap(caption);
}

int GamePlayer::coins() const {
    return GData::getInstance()->getTotalCoins();
}

std::vector<std::string> GamePlayer::music() const {
    std::vector<std::string> tracks;
    for (const Audio::Play& play : audio().getPlays()) {
        // One-shot sounds do not loop, so they are not taken for music.
        if (play.loop && !play.paused && play.volume > 0) tracks.push_back(std::filesystem::path(play.path).stem());
    }
    return tracks;
}

Question GamePlayer::shownQuestion() const {
    const auto shown = texts();
    // Compares the visible texts with every question of every type in this range; the first whose
    // whole text matches is returned.
    for (int type = Umum; type <= TurnamentPlayerPool; ++type) {
        for (int i = 0, count = runningApp->getTotalQuestions(type); i < count; ++i) {
            Question question = runningApp->getQuestion(type, i);
            if (std::ranges::count(shown, question->question) > 0) return question;
        }
    }
    return nullptr;
}

void GamePlayer::answer(bool rightly) {
    const Question question = shownQuestion();
    if (!question) throw std::runtime_error("No question is on the screen");
    for (int i = 0; i < question->numAnswers; ++i) {
        // With answer 2 correct, a wrong answer is sought among 0, 1 and 3. One that is no longer
        // on the screen is passed over for the next.
        if ((i == question->correct) != rightly) continue;
        for (Node* caption : findAll(question->answers[i])) {
            // The same text may stand elsewhere, so only a caption on a button is tapped.
            if (dynamic_cast<Button*>(caption->getParent())) return tap(*caption);
        }
    }
    throw std::runtime_error("No such answer is offered for: " + question->question);
}

void GamePlayer::type(const std::string& letters) {
    for (const char letter : letters) {
        if (letter == ' ') continue;
        const auto captions = findAll({letter});
        // A letter may also show outside the keyboard; a key is known by its parent's tag, which
        // holds the letter.
        const auto key =
            std::ranges::find(captions, letter, [](Node* caption) { return caption->getParent()->getTag(); });
        if (key == captions.end()) throw std::runtime_error(std::string("There is no key ") + letter);
        tap(**key);
    }
}

void GamePlayer::watchVideo() {
    if (hostCalls.empty() || hostCalls.back() != "playRewardedVideo")
        throw std::runtime_error("No video was asked for");
    // The request is used up, so a second call needs a second request from the game.
    hostCalls.pop_back();
    getEngine().enterBackground();
    getEngine().enterForeground();
    bridge::onRewarded();
    bridge::setVideoLoaded(true);
    step(2);
}

bool GamePlayer::callStatic(const std::string& method, const Argument& argument) {
    // A missing method is not noted anywhere, and the game is told that the call failed.
    if (std::ranges::count(missingMethods, method) > 0) return false;
    if (method == "trackEvent") {
        events.push_back(std::get<std::string>(argument));
    } else {
        hostCalls.push_back(describeCall(method, argument));
    }
    return true;
}
