/*
 * Leads from choosing an opponent to the duel and back. `onDuel` and `onDuelScreen` each open the
 * other's scene, then clear their own pointer. A next round needs no clearing, since `showDuel`
 * overwrites `duel` with a new scene.
 */
#include "core/app/app.h"
#include "core/save/g_data.h"
#include "versus/duel/duel.h"
#include "versus/duel/duel_screen.h"

void App::showDuel() {
    saveData();
    show(duel, std::make_shared<Duel>(), &App::onDuel);
    playMusic("intro");
}

void App::onDuel(int code, int value) {
    switch (code) {
    case Duel::Back:
        showModeSelect();
        duel = nullptr;
        break;
    case Duel::MatchPaid: {
        // Held in a local of its own, as the name is still needed for tracking after `duel` is
        // cleared.
        const auto opponent = duel->getSelectedOpponent();
        showDuelScreen(opponent);
        duel = nullptr;
        fadeOutMusic("intro");
        track("duel_start_vs_" + opponent->getName());
        break;
    }
    case Duel::NextRound: showDuel(); break;
    case Duel::Leaderboard: call(HostCall::ShowLeaderboardDuel, value); break;
    }
}

void App::showDuelScreen(std::shared_ptr<DuelOpponent> opponent) {
    show(duelScreen, std::make_shared<DuelScreen>(std::move(opponent)), &App::onDuelScreen);
    // Runs after `show`, so a report sent while building would already reach `onDuelScreen`.
    duelScreen->build();
}

void App::onDuelScreen(int code, int value) {
    switch (code) {
    case DuelScreen::Leave:
        showDuel();
        duelScreen = nullptr;
        call(HostCall::ShowInterstitial, 0);
        break;
    // `value` is the question type: five random questions of difficulty 1 to 4.
    case DuelScreen::QuestionsWanted: duelScreen->setQuestions(getQuestions(value, 5, 1, 4, true)); break;
    case DuelScreen::Won:
        call(HostCall::UploadScoreDuel, GData::getInstance()->getDuelTotalScore());
        saveData();
        break;
    case DuelScreen::ShareWanted:
        call(HostCall::ShareLink, 0);
        track("click_share_duel");
        break;
    }
}
