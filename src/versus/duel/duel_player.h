#pragma once

#include <string>
#include <utility>

#include "versus/duel/duel_screen.h"

/// The card of one side of a duel, centred on its position: face, name and points.
class DuelScreen::Player final : public engine::Node {
public:
    /// Adds Gimo's card and the opponent's, `gap` below the two bottom corners of a box.
    static std::pair<Player*, Player*> addPair(engine::Node& parent, const DuelOpponent& opponent,
                                               const engine::Rect& box, float gap);

    Player(FriendId id, const std::string& name, float skill);

    /// The card shows them at the next `refresh`.
    void addPoint(int amount) { points += amount; }
    int getPoint() const { return points; }
    float getIQ() const { return skill; }
    void refresh();
    void setWin() { photo->setSpriteFrame(getPhotoHappy()); }
    void setLose() { photo->setSpriteFrame(getPhotoSad()); }

    std::string getIcon() const { return cast::head(id); }
    std::string getPhoto() const { return cast::bust(id); }
    std::string getPhotoHappy() const { return cast::bust(id, cast::Mood::Happy); }
    std::string getPhotoSad() const { return cast::bust(id, cast::Mood::Sad); }
    std::string getPhotoThink() const { return cast::bust(id, cast::Mood::Thinking); }

private:
    int points = 0;
    FriendId id;
    float skill;
    engine::Sprite* photo;
    engine::Label* pointsLabel;
};
