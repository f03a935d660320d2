/*
 * Shows a portrait in a framed box and swaps its picture with the state of the match. While the
 * countdown in flickerTimer is above zero, update keeps drawing random grey faces; stopRandomize
 * ends that and restores the own face.
 */
#include "versus/tournament/turnament_player.h"

#include "engine/platform/random.h"
#include "framework/util.h"

using namespace engine;

namespace {

std::string ownFace(FriendId id) {
    return "t_fr" + Util::to_string(id) + ".png";
}

std::string greyFace(FriendId id) {
    return "t_fr" + Util::to_string(id) + "_s.png";
}

}  // namespace

TurnamentPlayer::TurnamentPlayer(FriendId id) : id(id) {
    setContentSize({50, 54});
    add(NineSlice::create("round_rect2.png", {10, 10, 2, 2}, getContentSize()))->setColor({200, 216, 146});
    hilite = add(Sprite::create("turnament_player_hilite.png"));
    hilite->setVisible(false);
    face = add(Sprite::create(ownFace(id)));
    scheduleUpdate();
}

void TurnamentPlayer::setLose() {
    // A flicker that still runs would replace this picture at its next change, so stopRandomize
    // belongs before it.
    face->setSpriteFrame(greyFace(id));
    addChild(Sprite::create("lost.png"));
}

void TurnamentPlayer::setHilite() {
    hilite->setVisible(true);
    hilite->runAction(action::repeatForever(action::sequence({action::fadeIn(0.3f), action::fadeOut(0.3f)})));
}

void TurnamentPlayer::stopRandomize() {
    flickerTimer = 0;
    face->setSpriteFrame(ownFace(id));
}

void TurnamentPlayer::update(float dt) {
    // The second test also does the counting down. From 0.1 with steps of 0.016, the seventh step
    // gets to zero or below and changes the face.
    if (flickerTimer <= 0 || (flickerTimer -= dt) > 0) return;
    flickerTimer = static_cast<float>(random::real(0.1, 0.2));
    face->setSpriteFrame(greyFace(cast::tournamentPlayers[random::integer(0, cast::tournamentPlayers.size() - 1)]));
}
