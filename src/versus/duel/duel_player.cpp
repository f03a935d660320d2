/*
 * Builds the two cards of a duel and writes each side's points on its own card. `points` changes
 * at once, but the label follows only in `refresh`, so the two can differ in between.
 */
#include "versus/duel/duel_player.h"

#include "framework/util.h"
#include "frontend/ui/basics.h"

using namespace engine;

std::pair<DuelScreen::Player*, DuelScreen::Player*> DuelScreen::Player::addPair(Node& parent,
                                                                                const DuelOpponent& opponent,
                                                                                const Rect& box, float gap) {
    const auto human = std::make_shared<Player>(cast::gimo, cast::name(cast::gimo), 0);
    const auto rival = std::make_shared<Player>(opponent.getID(), opponent.getName(), opponent.getIQ());
    // Both cards have the same background picture, so the human's half size places the rival as
    // well. With a `gap` of 40, the top edges of both cards lie 40 below the box.
    const Vec2 half = ui::middleOf(*human);
    const float y = box.bottom() - gap - half.y;
    return {parent.add(human, {box.left() + half.x, y}), parent.add(rival, {box.right() - half.x, y})};
}

DuelScreen::Player::Player(FriendId id, const std::string& name, float skill) : id(id), skill(skill) {
    setName(name);
    setContentSize(add(Sprite::create("duel_char_bg.png"))->getContentSize());
    photo = add(Sprite::create(getPhoto()), {0, -25}, anchor::bottom);
    add(ui::label(name, 22, palette::score), {0, 115});
    pointsLabel = add(ui::label("", 26), {0, -78});
    refresh();
}

void DuelScreen::Player::refresh() {
    pointsLabel->setString(Util::to_string(points));
    pointsLabel->setTextColor(points < 0 ? Color{232, 4, 4} : palette::score);
}
