/*
 * Steps through four states by elapsed time. Each change restarts the clock, and the `else if`
 * chain allows one change per step, so a long step cannot skip a state.
 */
#include "framework/toolbox/splash.h"

#include "engine/audio/audio.h"

using namespace engine;

namespace {

constexpr float fadeSeconds = 0.6f;
constexpr float showSeconds = 3;

}  // namespace

Splash::Splash(NodePtr picture, std::string soundName)
    : soundName(std::move(soundName)), logo(add(std::move(picture))) {
    centerActorXY(logo);
    logo->setOpacity(0);
    logo->runAction(action::fadeIn(fadeSeconds));
}

void Splash::update(float dt) {
    StageGame::update(dt);
    elapsed += dt;
    if (state == State::FadingIn && elapsed > fadeSeconds) {
        enter(State::Showing);
        if (!soundName.empty()) audio().play(soundName, false, 1);
    } else if (state == State::Showing && elapsed > showSeconds) {
        enter(State::FadingOut);
        logo->runAction(action::fadeOut(fadeSeconds));
    } else if (state == State::FadingOut && elapsed > fadeSeconds) {
        // Entered before the report, and no branch leaves it, so the owner hears one report.
        enter(State::Done);
        call(0, 0);
    }
}

void Splash::enter(State next) {
    state = next;
    elapsed = 0;
}
