/*
 * Runs the scrolling level map: it loads the icons and shops from a tile map, marks the player's
 * newest level with the hero, and reports choices to its owner by code. The constructor only
 * installs the touch handlers; build() must follow before touches or updates arrive, since these
 * use the map without a null check. Touches move the map directly, while update() measures the
 * finger's speed and lets the map roll on after release. An open power-up panel holds the map
 * still and blocks the choice of a level.
 */
#include "adventure/map/level_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/save/g_data.h"
#include "engine/platform/system.h"
#include "framework/util.h"
#include "frontend/panels/help_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"

using namespace engine;

namespace {

/// The only shop that ever opens, and the level from which it does.
constexpr int firstShop = 1;
constexpr int firstShopLevel = 5;
const Vec2 heroLift{0, 55};
/// A finger that has moved this far is scrolling, not tapping.
constexpr float tapTolerance = 16;
/// On a map that rolls further than this in a frame, a finger means to stop it, not to tap what is passing by.
constexpr float rollTolerance = 3;

}  // namespace

LevelMap::Icon::Icon(int level, std::function<void()> click)
    : button(add(ui::button("images/icon.png", std::move(click), "images/icon_locked.png"))),
      number(add(ui::label(Util::to_string(level), 40, palette::white), {0, 5})) {
    // The tag is the only place where the icon keeps its level; getLevel() reads it back.
    button->setTag(level);
}

void LevelMap::Icon::setLock() {
    button->setEnabled(false);
    number->setVisible(false);
}

LevelMap::LevelMap() {
    overlay->setTouchListener({
        .began =
            [this](const Touch&) {
                // update() takes the speed from the change since lastPosition, so a stale value
                // would make the first frame of a drag look like a leap.
                lastPosition = map->getPosition().y;
                velocity = dragDistance = 0;
                return dragging = true;
            },
        .moved = [this](const Touch& touch) { onDrag(touch.delta); },
        .ended =
            [this](const Touch&) {
                dragging = false;
                // update() leaves `rolling` alone during a drag, so here it still tells whether
                // the map was rolling when the finger came down.
                if (std::exchange(rolling, false)) cancelPresses();
            },
        .cancelled =
            [this] {
                dragging = false;
                velocity = 0;
            },
    });
}

void LevelMap::build() {
    loadTMX();
    addControls();
    // The position is static and outlives the map, so only the first map of a launch centres on
    // the hero's icon; later ones open where the last was left.
    if (!scrollY) {
        scrollY = heroMarker ? getHeight() / 2 - (heroHome - heroLift).y : 0;
        atShutdown([] { scrollY.reset(); });
    }
    // moveMap() takes a step, not a place. The new map has had only its x set, so the step serves
    // as its y, and is clamped to the map's ends.
    moveMap(*scrollY);
}

void LevelMap::loadTMX() {
    map = add(std::make_shared<TileMap>("tiled/level-map.tmx"));
    map->setPositionX((getWidth() - map->getContentSize().width) / 2);
    const int progress = GData::getInstance()->getLevelProgress();

    for (const ValueMap& object : map->getObjectGroup("levels")) {
        const int level = object["id"].asInt();
        const auto click = ui::withSound("button1", [this, level] { startLevel(level); });
        icons.push_back(map->add(std::make_shared<Icon>(level, click), boundsOf(object).center()));
        if (level > progress) icons.back()->setLock();
    }
    for (const ValueMap& object : map->getObjectGroup("shops")) {
        const int shop = object["id"].asInt();
        const auto click = ui::withSound("button1", [this, shop] { enterShop(shop); });
        Button* button = map->add(ui::plainButton("images/shop_icon.png", click), boundsOf(object).center());
        button->setTag(shop);
        button->setEnabled(shop == firstShop && progress >= firstShopLevel);
    }

    const auto newest =
        std::find_if(icons.rbegin(), icons.rend(), [&](const Icon* icon) { return icon->getLevel() == progress; });
    // When no icon bears the progress number, the hero is left out and heroMarker stays null,
    // which build() and update() check for.
    if (newest == icons.rend()) return;
    heroHome = (*newest)->getPosition() + heroLift;
    heroMarker = map->add(Sprite::create("images/hero.png"), heroHome);
}

void LevelMap::addControls() {
    GData* data = GData::getInstance();
    auto* bar = addOverlay(std::make_shared<ui::TopBar>([this] { onKeyDown(KeyCode::Back); }));
    bar->addCoins(data->getTotalCoins());
    bar->addItems(ui::withSound("button1", [this] { openPowerUps(); }));
    bar->addScore(data->getAdvTotalScore());
    addOverlay(ui::leaderboardButton([this, data] { call(Leaderboard, data->getAdvTotalScore()); }),
               {getWidth() / 2, 50});
}

void LevelMap::startLevel(int level) {
    if (!powerUpView) call(LevelChosen, level);
}

void LevelMap::onDrag(Vec2 delta) {
    moveMap(delta.y);
    // A button moves along under the finger, so without this every drag that starts on one would end in a click.
    dragDistance += std::abs(delta.y);
    // The distance adds up both directions: 10 up and 10 down make 20, which is over the tolerance
    // although the finger is back where it began.
    if (dragDistance > tapTolerance) cancelPresses();
}

void LevelMap::cancelPresses() {
    map->forEach([](Node& node) {
        if (auto* button = dynamic_cast<Button*>(&node)) button->cancelPress();
    });
}

void LevelMap::moveMap(float dy) {
    if (powerUpView) return;
    // Keeps the screen covered: a map 3000 high on a screen of 1000 stays between -2000 and 0. The
    // lower bound is applied last, so a map shorter than the screen is held against the top.
    map->setPositionY(std::max(std::min(map->getPosition().y + dy, 0.0f), getHeight() - map->getContentSize().height));
}

void LevelMap::update(float dt) {
    StageGame::update(dt);
    if (!dragging) {
        // Slows by a tenth per call, not per second, so the length of a roll depends on the frame
        // rate.
        velocity = static_cast<float>(velocity * 0.9);
        const float before = map->getPosition().y;
        moveMap(dt * velocity);
        // Compares real positions, so a map stopped by its end does not count as rolling, however
        // high the velocity still is.
        rolling = std::abs(map->getPosition().y - before) > rollTolerance;
    } else if (dt > 0) {
        // The last speed measured here is what the map rolls on with after release. The check on
        // dt above keeps a frame of no length from dividing by zero.
        velocity = (map->getPosition().y - lastPosition) / dt;
        lastPosition = map->getPosition().y;
    }
    scrollY = map->getPosition().y;
    if (heroMarker) hop(dt);
}

void LevelMap::hop(float dt) {
    bounceTimer -= dt;
    if (bounceTimer >= 0) return;
    bounceTimer = 1;
    heroMarker->runAction(action::easeOut(action::moveBy(0.2f, {0, 10}), 1));
    // The rise ends at 0.2 s, the fall runs from 0.4 to 0.7 s, and the next hop comes after 1 s,
    // so they do not overlap. Falling to a fixed place keeps small errors from adding up.
    delayer.addDelay(0.4f, [this] { heroMarker->runAction(action::easeBounceOut(action::moveTo(0.3f, heroHome))); });
}

void LevelMap::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back) return;
    // With the panel open, Back goes to it first, and closes it only if the panel had no use for
    // the key.
    if (!powerUpView) {
        ui::playSound("button2");
        call(Back, 0);
    } else if (!powerUpView->onBackPressed()) {
        hidePowerUps();
    }
}

void LevelMap::openPowerUps() {
    powerUpView = addOverlay(HelpScreen::createViewOnly([this] { hidePowerUps(); }));
}

void LevelMap::hidePowerUps() {
    ui::playSound("button2");
    // Clearing the pointer at once frees the map to scroll and take taps, without waiting for the
    // panel's removal.
    removeLater(std::exchange(powerUpView, nullptr));
}
