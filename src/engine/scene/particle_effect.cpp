/*
 * Draws bursts of particles whose places are computed from their age instead of being stepped.
 * Loading checks the file's numbers and makes all the random choices, so afterwards only `time`
 * changes. `update` moves that clock, and `draw` derives every position, size and trail from it. A
 * file that fails to load is reported and leaves the effect without bursts.
 */
#include "engine/scene/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/formats/property_list.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/canvas.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Together these bound the work a file can ask for: 64 bursts of 256 particles with 8 trail
// pictures each make 147,456 quads at most.
constexpr std::size_t maxBursts = 64;
constexpr float maxParticles = 256, maxTrail = 8, maxSeconds = 60, maxAmount = 10000;

// A trail of 8 thus reaches 0.28 seconds back.
constexpr float secondsBetweenTrailPictures = 0.035f;
/// The shares of its life that a particle takes to appear and to vanish.
constexpr float growing = 0.05f, shrinking = 0.3f;

float around(float middle, float variance) {
    return middle + variance * static_cast<float>(random::real(-1, 1));
}

}  // namespace

ParticleEffect::ParticleEffect(const std::string& file) {
    scheduleUpdate();
    try {
        load(file);
    } catch (const AssetError& error) {
        error.report();
        // Bursts read before the error are dropped as well, so no partial effect is shown.
        bursts.clear();
    }
    for (const Burst& burst : bursts) {
        // The effect lasts until its latest particle dies: a delay of 0.5 and a life of 2 give 2.5
        // seconds.
        for (const Particle& particle : burst.particles) duration = std::max(duration, burst.delay + particle.life);
    }
}

void ParticleEffect::load(const std::string& file) {
    PropertyList list = PropertyList::load(file);
    const auto& sources = list.dictionaries["bursts"].dictionaries;
    if (sources.empty() || sources.size() > maxBursts) {
        throw AssetError(file, fmt::format("it needs from 1 to {} bursts", maxBursts));
    }
    const std::string& textureFile = list.values["texture"].asString();
    if (textureFile.empty()) throw AssetError(file, "it names no texture");
    // Has to come before the bursts are read, since `readBurst` measures its pictures by the
    // texture.
    texture = pictures().getTexture(Files::beside(file, textureFile));
    for (const auto& [name, source] : sources) bursts.push_back(readBurst(file, source.values));
}

ParticleEffect::Burst ParticleEffect::readBurst(const std::string& file, const ValueMap& values) const {
    const auto number = [&](const std::string& key, float low, float high = maxAmount) {
        const float value = values[key].asFloat();
        if (value < low || value > high) throw AssetError(file, "\"" + key + "\" is missing or out of range");
        return value;
    };
    const auto varied = [&](const std::string& key, float low, float high = maxAmount) {
        const float middle = number(key, low, high);
        // The variance is at most the middle value, so the result is never negative: 2 with a
        // variance of 2 gives 0 to 4. It may still leave the range from `low` to `high`.
        return around(middle, number(key + "Variance", 0, middle));
    };
    const auto square = [&](const std::string& key) {
        const auto side = static_cast<float>(texture->getHeight());
        // The pictures are squares in a row, as wide as the texture is high. In a 256 by 64
        // texture the numbers run from 0 to 3, and number 2 starts at x 128.
        return Rect{side * number(key, 0, texture->getWidth() / side - 1), 0, side, side};
    };

    // The lower limit on the drag matters, because `positionAt` divides by it.
    Burst burst{.delay = number("delay", 0, maxSeconds),
                .origin = {number("x", -maxAmount), number("y", -maxAmount)},
                .drag = number("drag", 0.01f),
                .gravity = number("gravity", -maxAmount),
                .picture = square("picture"),
                .trail = static_cast<int>(number("trail", 0, maxTrail)),
                .trailPicture = square("trailPicture")};
    const auto count = static_cast<int>(number("count", 1, maxParticles));
    const float turn = around(0, 1);
    for (int i = 0; i < count; ++i) {
        // Spreads the particles evenly around the circle from a random start, each off by up to
        // 0.15 of a step. Of 4 particles, the second lies 76.5 to 103.5 degrees from the start.
        const float angle = 2 * std::numbers::pi_v<float> * (turn + around(i, 0.15f) / count);
        burst.particles.push_back({.velocity = Vec2(std::cos(angle), std::sin(angle)) * varied("speed", 0),
                                   .life = varied("life", 0.01f, maxSeconds),
                                   .size = varied("size", 1),
                                   .spin = around(0, number("spin", 0))});
    }
    return burst;
}

void ParticleEffect::update(float dt) {
    if (!hasEnded()) time += dt;
    // Removal during the update is fine, as the node lives on until the end of the frame.
    if (hasEnded() && removesWhenEnded) removeFromParent();
}

/// A flight under drag and gravity has a closed form, so nothing is stepped, and a trail is just the earlier places.
Vec2 ParticleEffect::Burst::positionAt(const Particle& particle, float age) const {
    // The velocity at which drag balances gravity; the particle's own velocity decays towards it.
    const Vec2 finalVelocity{0, -gravity / drag};
    // `expm1` stays accurate when drag times age is tiny. Without gravity the flight has a limit:
    // a speed of 100 under a drag of 2 never gets further than 50.
    return origin + finalVelocity * age + (particle.velocity - finalVelocity) * (-std::expm1(-drag * age) / drag);
}

void ParticleEffect::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    if (hasEnded()) return;
    for (const Burst& burst : bursts) drawBurst(burst, canvas, toWorld, tint);
}

void ParticleEffect::drawBurst(const Burst& burst, Canvas& canvas, const Transform& toWorld, Color tint) const {
    const auto stamp = [&](const Rect& picture, const Particle& particle, float age, float size) {
        const Transform place = Transform::place(burst.positionAt(particle, age), particle.spin * age);
        canvas.quad(*texture, Canvas::cornersOf(picture), toWorld * place, {-size / 2, -size / 2, size, size}, tint);
    };

    const float age = time - burst.delay;
    for (const Particle& particle : burst.particles) {
        // Skips particles whose burst is still delayed, those that have died, and those whose life
        // came out as 0.
        if (age <= 0 || age >= particle.life) continue;
        const float lived = age / particle.life;
        // Full size holds between the two ramps; the particle is at half size after 2.5% of its
        // life and again at 85%.
        const float size = particle.size * std::min({lived / growing, 1.0f, (1 - lived) / shrinking});
        // Goes from the oldest place to the newest, so that later pictures cover earlier ones and
        // the particle itself comes last.
        for (int behind = burst.trail; behind > 0; --behind) {
            const float earlier = age - behind * secondsBetweenTrailPictures;
            // Places from before the particle's birth are left out. A trail of 3 is drawn at 0.4,
            // 0.6 and 0.8 of the current size.
            if (earlier > 0) stamp(burst.trailPicture, particle, earlier, size * (1 - behind / (burst.trail + 2.0f)));
        }
        stamp(burst.picture, particle, age, size);
    }
}

}  // namespace engine
