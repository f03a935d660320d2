#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A skeleton file with its atlas, checked. Both are JSON, with y upward and degrees clockwise.
///
///     atlas     {"texture": FILE beside the atlas, "density": pixels per point, "pictures": {NAME: [x, y, w, h]}}
///     skeleton  {"bones": [{"name", "parent", "x", "y", "rotation"}], parents first
///                "slots": [{"bone", "picture", "x", "y", "rotation"}], back to front, placed by their centres
///                "animations": {NAME: {"duration": seconds, "bones": {BONE: {
///                    "rotate": [[time, degrees]], "move": [[time, dx, dy]], "scale": [[time, sx, sy]]}}}}}
///
/// Keys are offsets from the rest pose (factors, for the scale), joined by straight lines.
struct SkeletonData {
    /// Throws `AssetError`.
    static SkeletonData load(const std::string& jsonFile, const std::string& atlasFile);

    static constexpr int noParent = -1;

    struct Bone {
        int parent = noParent;
        Vec2 position{0, 0};
        float rotation = 0;
    };

    struct Slot {
        int bone = 0;
        /// In the texture, from its top left.
        Rect region;
        /// From the picture's pixels, counted from its centre, to the bone's space.
        Transform toBone;
    };

    struct Key {
        float time;
        Vec2 value;
    };
    /// In order of time. A rotation is the x of its value.
    using Keys = std::vector<Key>;

    struct Motion {
        Keys rotate;
        Keys move;
        Keys scale;
    };

    struct Animation {
        float duration = 0;
        /// By the bone's index.
        std::map<int, Motion> motions;
    };

    std::string textureFile;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
