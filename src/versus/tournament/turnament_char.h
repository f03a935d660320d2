#pragma once

#include <string>

#include "core/items/cast.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

/// One side of a tournament match: its score, its skill and its face, which stands on the node's position. The face
/// is hidden until it is given a mood.
class TurnamentChar final : public engine::Node {
public:
    explicit TurnamentChar(FriendId id);

    FriendId getId() const { return id; }
    bool isCPU() const { return id != cast::gimo; }
    float getIQ() const { return skill; }
    void setIQ(float value) { skill = value; }
    int getScore() const { return score; }
    void addScore(int points) { score += points; }

    void setNormal() { show(cast::Mood::Normal); }
    void setHappy() { show(cast::Mood::Happy); }
    void setSad() { show(cast::Mood::Sad); }
    void setThink() { show(cast::Mood::Thinking); }
    /// False hides the face; true changes nothing.
    void setActive(bool active) { face->setVisible(active && face->isVisible()); }

private:
    void show(cast::Mood mood);

    FriendId id;
    int score = 0;
    float skill;
    engine::Sprite* face;
};

/// A side's name and score, centred on its position.
class TurnamentScoreBox final : public engine::Node {
public:
    explicit TurnamentScoreBox(const std::string& name);

    void setScore(int score);

private:
    engine::Label* scoreLabel;
};
