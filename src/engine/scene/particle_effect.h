#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/formats/value.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// Bursts of small pictures that fly apart, slow down, fall and shrink away. It plays once, around its position.
///
/// The property list names a "texture" beside it, which is a row of square pictures, and holds a dictionary "bursts"
/// of dictionaries, drawn in the order of their names. Their keys, in points, seconds and degrees:
///
///     delay, x, y               when and where it goes off
///     count, picture            how many particles, spread evenly around a circle, and which square they show
///     speed, life, size         each with an optional speedVariance, lifeVariance, sizeVariance
///     drag, gravity             how fast the air slows them (per second), and the pull downward
///     spin                      the fastest turn, either way
///     trail, trailPicture       how many smaller pictures follow each particle, and which square they show
class ParticleEffect final : public Node {
public:
    /// A bad file is reported in the log, and the effect has then ended.
    explicit ParticleEffect(const std::string& file);

    bool hasEnded() const { return time >= duration; }
    void setRemoveWhenEnded(bool value) { removesWhenEnded = value; }

    void update(float dt) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    struct Particle {
        Vec2 velocity;
        float life;
        float size;
        float spin;
    };
    struct Burst {
        float delay;
        Vec2 origin;
        float drag;
        float gravity;
        Rect picture;
        int trail;
        Rect trailPicture;
        std::vector<Particle> particles;

        Vec2 positionAt(const Particle& particle, float age) const;
    };

    void load(const std::string& file);
    Burst readBurst(const std::string& file, const ValueMap& values) const;
    void drawBurst(const Burst& burst, Canvas& canvas, const Transform& toWorld, Color tint) const;

    std::shared_ptr<Texture> texture;
    std::vector<Burst> bursts;
    float time = 0;
    float duration = 0;
    bool removesWhenEnded = false;
};

}  // namespace engine
