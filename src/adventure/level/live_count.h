#pragma once

#include <vector>

#include "engine/scene/node.h"

/// The hero's lives, as a row of hearts.
class LiveCount final : public engine::Node {
public:
    /// One heart. When it is lost it blinks for three seconds.
    class Hearth final : public engine::Node {
    public:
        Hearth();

        bool isOn() const { return on; }
        void setOn() { set(true); }
        void setOff() { set(false); }
        void update(float dt) override;

    private:
        void set(bool value);

        bool on = true;
        engine::Node* offSprite;
        engine::Node* onSprite;
        float blinkTimer = 0;
    };

    LiveCount();

    int getLives() const;
    /// Empties the rightmost full heart.
    void reduce();
    void reset();

private:
    std::vector<Hearth*> hearths;
};
