/*
 * Plays keyed animations on a tree of bones and draws a picture for each slot. The constructor
 * fetches the shared skeleton data and its texture, setAnimation picks an animation out of that
 * data, update moves the track time on, and draw turns that time into one world transform per bone
 * before it places the slots. A failed load leaves the data null, which setAnimation and draw test
 * before they use it.
 */
#include "engine/scene/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/errors.h"
#include "engine/platform/system.h"
#include "engine/render/canvas.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::shared_ptr<const SkeletonData> loadOnce(const std::string& jsonFile, const std::string& atlasFile) {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> cache;
    if (cache.empty()) atShutdown([] { cache.clear(); });
    // The entry exists before the load, so a load that throws leaves a null behind and the next
    // request for the same pair tries again.
    auto& data = cache[{jsonFile, atlasFile}];
    if (!data) data = std::make_shared<SkeletonData>(SkeletonData::load(jsonFile, atlasFile));
    return data;
}

Vec2 sample(const SkeletonData::Keys& keys, float time, Vec2 atRest) {
    if (keys.empty()) return atRest;
    // Keys must be sorted by time. A key exactly at the time counts as the last one, so the blend
    // below divides by more than zero. With keys at 1 and 3 seconds, time 1.5 gives a quarter of
    // the way.
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

}  // namespace

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile) : file(jsonFile) {
    scheduleUpdate();
    try {
        auto loaded = loadOnce(jsonFile, atlasFile);
        texture = pictures().getTexture(loaded->textureFile);
        for (const auto& slot : loaded->slots) {
            if (!texture->contains(slot.region)) {
                throw AssetError(atlasFile, "a picture lies outside " + loaded->textureFile);
            }
        }
        // Set last, so that a throw above leaves it null and draw shows nothing.
        data = std::move(loaded);
    } catch (const AssetError& error) {
        error.report();
    }
}

void Skeleton::setAnimation(const std::string& name, bool loop) {
    animationName = name;
    looping = loop;
    trackTime = 0;
    if (!data) return;
    const auto found = data->animations.find(name);
    animation = found == data->animations.end() ? nullptr : &found->second;
    if (!animation) AssetError(file, "there is no animation \"" + name + "\"").report();
}

void Skeleton::update(float dt) {
    trackTime += dt * timeScale;
}

Transform Skeleton::pose(int bone) const {
    const SkeletonData::Bone& rest = data->bones[bone];
    if (!animation || !animation->motions.contains(bone)) return Transform::place(rest.position, rest.rotation);

    const SkeletonData::Motion& motion = animation->motions.at(bone);
    const double duration = animation->duration;
    const auto time = static_cast<float>(looping ? std::fmod(trackTime, duration) : std::min(trackTime, duration));
    // Move and rotate keys are added to the rest pose, the angle being in x, while scale keys are
    // used as they are.
    return Transform::place(rest.position + sample(motion.move, time, {0, 0}),
                            rest.rotation + sample(motion.rotate, time, {0, 0}).x, sample(motion.scale, time, {1, 1}));
}

void Skeleton::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    if (!data) return;
    const Transform origin = canvas.snap(toWorld);
    boneToWorld.clear();
    // A parent must stand before its children in the list, because its world transform is read
    // from the entries already pushed.
    for (int bone = 0; bone < std::ssize(data->bones); ++bone) {
        const int parent = data->bones[bone].parent;
        boneToWorld.push_back((parent == SkeletonData::noParent ? origin : boneToWorld[parent]) * pose(bone));
    }
    for (const auto& [bone, region, toBone] : data->slots) {
        canvas.quad(*texture, Canvas::cornersOf(region), boneToWorld[bone] * toBone,
                    {-region.width / 2, -region.height / 2, region.width, region.height}, tint);
    }
}

}  // namespace engine
