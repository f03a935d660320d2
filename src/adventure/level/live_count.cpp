/*
 * Shows the lives as a row of hearts, each a full and an empty picture on one spot, and keeps no
 * separate count: the number left is however many hearts are on.
 */
#include "adventure/level/live_count.h"

#include <algorithm>
#include <cmath>

#include "core/save/settings.h"
#include "engine/scene/sprite.h"

using namespace engine;

LiveCount::Hearth::Hearth()
    : offSprite(add(Sprite::create("hearth_off.png"))), onSprite(add(Sprite::create("hearth_on.png"))) {
    setOn();
    scheduleUpdate();
}

void LiveCount::Hearth::set(bool value) {
    on = value;
    onSprite->setVisible(on);
    offSprite->setVisible(!on);
    blinkTimer = on ? 0 : 3;
}

void LiveCount::Hearth::update(float dt) {
    if (blinkTimer <= 0) return;
    blinkTimer -= dt;
    // The timer runs down, so the full heart shows in the first half of each 0.2 s and stays
    // hidden once time is up.
    onSprite->setVisible(blinkTimer > 0 && std::fmod(blinkTimer, 0.2f) >= 0.1f);
}

LiveCount::LiveCount() {
    for (int i = 0; i < Settings::numLives; ++i) hearths.push_back(add(std::make_shared<Hearth>(), {43 * i, 0}));
    setContentSize({hearths.back()->getPosition().x, 35});
}

int LiveCount::getLives() const {
    return static_cast<int>(std::ranges::count_if(hearths, &Hearth::isOn));
}

void LiveCount::reduce() {
    // Hearts go out from the right, so the full ones come first: with three left, index 2 is the
    // next to go.
    if (const int lives = getLives(); lives > 0) hearths[lives - 1]->setOff();
}

void LiveCount::reset() {
    for (Hearth* hearth : hearths) hearth->setOn();
}
