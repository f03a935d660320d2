/*
 * Handles the screens around the game modes: splash, intro, exit and mode selection. The splash
 * leads to the intro, and the intro to the exit screen or the mode selection, from where
 * `openMode` enters a mode. They share the track "intro", so the order of fading and starting it
 * matters whenever one gives way to another.
 */
#include <utility>

#include "core/app/app.h"
#include "core/save/g_data.h"
#include "engine/platform/errors.h"
#include "frontend/screens/exit_screen.h"
#include "frontend/screens/intro.h"
#include "frontend/screens/mode_select.h"
#include "frontend/screens/splash_screen.h"

void App::showSplash() {
    show(splash, std::make_shared<SplashScreen>(), &App::onSplash);
}

void App::hideSplash() {
    splash = nullptr;
    showIntro();
}

// The splash's code is not looked at: whatever it reports ends it.
void App::onSplash(int, int) {
    hideSplash();
}

void App::showIntro() {
    show(intro, std::make_shared<Intro>(), &App::onIntro);
    playMusic("intro");
    // Asks for the sign-in once per run, on the first intro, and only if the player was signed in
    // before. The flag is cleared even when they were not, so coming back to the intro does not
    // ask.
    if (std::exchange(firstIntro, false) && GData::getInstance()->isGoogleSignIn()) call(HostCall::SignIn, 0);
}

void App::hideIntro() {
    intro = nullptr;
    fadeOutMusic("intro");
}

void App::onIntro(int code, int) {
    switch (code) {
    case Intro::Exit:
        // Fades the music, so it has to come before a screen that starts the same track again.
        hideIntro();
        showExitScreen();
        break;
    case Intro::Start:
        hideIntro();
        showModeSelect();
        break;
    case Intro::SignIn: call(HostCall::SignIn, 0); break;
    case Intro::SignOut: call(HostCall::SignOut, 0); break;
    }
}

void App::showExitScreen() {
    show(exitScreen, std::make_shared<ExitScreen>(), &App::onExitScreen);
}

void App::onExitScreen(int code, int) {
    switch (code) {
    case ExitScreen::Back:
        showIntro();
        exitScreen = nullptr;
        break;
    case ExitScreen::Quit: exitApp(); break;
    }
}

void App::showModeSelect() {
    // Every way back to the mode selection saves here, so the handlers that lead to it need not.
    saveData();
    show(modeSelect, std::make_shared<ModeSelect>(), &App::onModeSelect);
    playMusic("intro");
}

void App::onModeSelect(int code, int value) {
    switch (code) {
    case ModeSelect::Back:
        showIntro();
        modeSelect = nullptr;
        break;
    case ModeSelect::Chosen: openMode(value); break;
    case ModeSelect::UploadScores: call(HostCall::UploadAllScores, 0); break;
    }
}

void App::openMode(int mode) {
    // Relies on `Adventure` being the lowest mode and `Tournament` the highest. Anything outside
    // is ignored before the music is touched.
    if (mode < ModeSelect::Adventure || mode > ModeSelect::Tournament) return;
    // Has to come before the switch: the map, the duels and the tournament start "intro"
    // themselves, and a later fade would silence it.
    fadeOutMusic("intro");
    try {
        switch (mode) {
        case ModeSelect::Adventure: showMap(); break;
        case ModeSelect::Duels: showDuel(); break;
        case ModeSelect::Tournament: showTurnament(); break;
        case ModeSelect::Humor: showHumor(); break;
        }
        // Skipped when opening throws, so the selection keeps its pointer and stays in use.
        modeSelect = nullptr;
    } catch (const engine::AssetError& error) {
        // The mode's map is broken, so the player stays here.
        error.report();
        playMusic("intro");
    }
}
