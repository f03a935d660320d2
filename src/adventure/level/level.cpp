/*
 * Turns input into walking: a swipe or key goes through steer to onSwipe, which starts the hero,
 * and his StartedWalking message looks up nextTurn. update then moves him frame by frame until he
 * has passed that turn, and arrive makes it currentTurn and either stops him there or sends him
 * on. Both pointers refer to turns that the maze owns, so they must be looked up again after a
 * deletion. While paused is set, onSwipe refuses moves and walking halts.
 */
#include "adventure/level/level.h"

#include <cmath>
#include <utility>

#include "adventure/level/mini_map.h"
#include "adventure/question/question_screen.h"
#include "framework/media_map.h"
#include "frontend/ui/basics.h"

using namespace engine;

namespace {

/// Map pixels a frame. It divides the cell, so the hero passes exactly through every cell's centre.
constexpr float heroSpeed = 4;

/// Counts a repeating timer down, and tells when its time has come.
bool isDue(float& timer, float dt, float period) {
    // A timer at zero is due on the next frame. The overshoot is dropped: with a period of 0.1 and
    // 0.03 a frame it goes 0.07, 0.04, 0.01, -0.02 and is due on the fourth.
    timer -= dt;
    if (timer >= 0) return false;
    timer = period;
    return true;
}

}  // namespace

// The order matters: loadTMX finds the start and fills the figure layer for createHero, and
// setupGUI needs the hero as well as both end turns.
Level::Level(int id) : id(id) {
    listenForSwipes();
    loadTMX();
    createHero();
    setupGUI();
}

Level::~Level() {
    // Apart from this, revive alone stops the failed panel's music, so it would outlast a level
    // that is left from that panel.
    MediaMap::getInstance()->stopMusic("level_failed");
}

void Level::listenForSwipes() {
    overlay->setTouchListener({
        .began =
            [](const Touch& touch) {
                return touch.location.y / getHeight() >= 0.1f && touch.location.y / getHeight() <= 0.9f;
            },
        .moved =
            [this](const Touch& touch) {
                const Vec2 delta = touch.delta;
                // Compares squares: a move of up to 10 units, such as (8, 6), is ignored. When
                // both axes are equal, the vertical one wins below.
                if (delta.x * delta.x + delta.y * delta.y <= 100) return;
                const bool isSideways = std::abs(delta.x) > std::abs(delta.y);
                steer(isSideways ? (delta.x > 0 ? East : West) : (delta.y > 0 ? North : South));
            },
    });
}

void Level::onKeyDown(KeyCode key) {
    switch (key) {
    case KeyCode::Back: return onBackPressed();
    case KeyCode::W: return steer(North);
    case KeyCode::D: return steer(East);
    case KeyCode::S: return steer(South);
    case KeyCode::A: return steer(West);
    case KeyCode::F1:
        if (questionScreen) questionScreen->_pass();
        return;
    case KeyCode::Other: return;
    }
}

void Level::createHero() {
    const Vec2 start = startTurn->getPosition();
    hero.emplace(add(std::make_shared<Node>(), start));
    hero->setTurn(startTurn);
    hero->setCallback([this](int message) {
        if (message != Hero::StartedWalking) return;
        nextTurn = getNextTurn();
        // walk reads nextTurn unchecked, so he must not go on without one.
        if (!nextTurn) hero->stop();
    });
    camera.followObject(hero->getNode());
    camera.lookAt(start.x, start.y);
    figures->showAround(getCameraBound());
    showArrows(*startTurn, false);
}

void Level::steer(Direction direction) {
    // Checked here and not in onSwipe, because after the last life is lost the hero still walks
    // back from the examiner.
    if (playState == PlayState::Playing) onSwipe(direction);
}

void Level::onSwipe(Direction direction) {
    if (paused || !hero->move(direction)) return;
    if (currentTurn) std::exchange(currentTurn, nullptr)->onHeroExit(direction);
    clearArrows();
}

void Level::turnBack() {
    onSwipe(Turn::getOppositeDir(hero->getMoveDirection()));
}

void Level::update(float dt) {
    StageGame::update(dt);
    figures->showAround(getCameraBound());
    if (paused) return;
    if (hero->isMoving()) {
        walk(dt);
    } else {
        // The next walk then begins with a step sound at once.
        stepTimer = 0;
    }
    if (isDue(itemTimer, dt, 0.1f)) checkItemCollision();
    if (miniMap && isDue(miniMapTimer, dt, 0.1f)) miniMap->updatePosition(hero->getNode(), examiners);
}

void Level::walk(float dt) {
    Node* figure = hero->getNode();
    figure->setPosition(figure->getPosition() + stepOf(hero->getMoveDirection()) * heroSpeed);
    if (checkHeroReachTurn()) arrive();
    if (isDue(stepTimer, dt, 0.5f)) ui::playSound("step");
}

Turn* Level::getNextTurn() const {
    return maze.findTurnAhead(hero->getNode()->getPosition(), hero->getMoveDirection());
}

bool Level::checkHeroReachTurn() const {
    // Positive once he is past the turn, whichever way he walks. Going west to a turn at x = 200
    // he gets 0 on it and (196 - 200) * -1 = 4 a frame later, when arrive sets him back to 200.
    const Vec2 beyond = (hero->getNode()->getPosition() - nextTurn->getPosition()) * stepOf(hero->getMoveDirection());
    return beyond.x + beyond.y > 0;
}

bool Level::checkIfNeedStop() const {
    // Passed examiners and opened video gates stay in the maze disabled, and he walks through
    // them.
    if (nextTurn->isDisable()) return false;
    return nextTurn->getType() != Turn::Type::Plain || nextTurn->isDeadEnd() || nextTurn->isJunction();
}

void Level::arrive() {
    Turn& turn = *nextTurn;
    hero->stop();
    hero->getNode()->setPosition(turn.getPosition());
    hero->setTurn(&turn);
    turn.onHeroEnter(hero->getMoveDirection());
    // Set before onSwipe can send him on, since onSwipe gives currentTurn its onHeroExit.
    currentTurn = &turn;

    if (&turn == stopTurn) levelCompleted();
    if (checkIfNeedStop()) {
        stopAt(turn);
    } else {
        onSwipe(turn.getWalkThru(hero->getMoveDirection()));
    }
}

void Level::stopAt(Turn& turn) {
    showArrows(turn, false);
    if (auto* met = dynamic_cast<Examiner*>(&turn)) {
        showQuestionStart(met);
    } else if (auto* toll = dynamic_cast<CoinGate*>(&turn)) {
        // Passing removes the gate from the maze, so turn must not be used after this branch.
        toll->check(coins) ? passCoinGate(*toll) : showCoinGateDialog(toll);
    } else if (auto* gate = dynamic_cast<VideoGate*>(&turn)) {
        waitingVideoGate = gate;
        showVideoGateDialog();
    }
    ui::playSound("stop");
}

void Level::findHerosTurnsAgain() {
    const Vec2 position = hero->getNode()->getPosition();
    currentTurn = nextTurn = nullptr;
    if (hero->isMoving()) {
        // A turn that he has only just stepped on is still to be dealt with; one that he is leaving is not.
        nextTurn = maze.findTurnAhead(position, hero->getMoveDirection(),
                                      hero->isUnderWay() ? Maze::Here::Count : Maze::Here::Skip);
        if (nextTurn) return;
        hero->stop();
    }
    currentTurn = &maze.getStopAt(position);
    hero->setTurn(currentTurn);
}

void Level::showArrows(const Turn& turn, bool force) {
    // Examiners and gates get no arrows until they are dealt with; the callers then pass force.
    // Arrows already shown are kept, so call clearArrows first where there may be some.
    if (!force && turn.getType() != Turn::Type::Plain && turn.getType() != Turn::Type::BesideBlock) return;
    for (const Direction way : {North, East, West, South}) {
        if (!turn.allowDir(way)) continue;
        // The one to the north clears the hero's head.
        arrows.push_back(
            add(Sprite::create("arrow.png"), turn.getPosition() + stepOf(way) * (way == North ? 100.0f : 40.0f)));
        arrows.back()->setRotation(way == West ? -90.0f : 90.0f * static_cast<float>(way));
    }
}

void Level::clearArrows() {
    for (Node* arrow : std::exchange(arrows, {})) arrow->removeFromParent();
}
