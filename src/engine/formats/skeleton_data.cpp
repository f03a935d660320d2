/*
 * Reads a skeleton and its atlas from two JSON files into one checked structure. The atlas must be
 * read first, since the slots take their picture regions and the density from it. Within the
 * skeleton, bones come before slots and animations, which name their bones in the file but store
 * them by index. The helpers throw a plain problem or the JSON library's exception, and the reader
 * turns both into an asset error.
 */
#include "engine/formats/skeleton_data.h"

#include <cmath>
#include <stdexcept>

#include "engine/formats/json_document.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using nlohmann::json;
using Problem = std::invalid_argument;

float number(const json& value) {
    constexpr double limit = 1e5;
    const double result = value.get<double>();
    // Checked as a double, before the narrowing to float: 100000 passes and 100001 throws. A value
    // that is not a number has already thrown the library's type error.
    if (std::abs(result) > limit) throw Problem("a number is out of range");
    return static_cast<float>(result);
}

float numberOrZero(const json& object, const char* key) {
    return object.contains(key) ? number(object.at(key)) : 0;
}

float positive(const json& object, const std::string& key) {
    constexpr float least = 0.001f;
    const float result = number(object.at(key));
    // The bound is a little above 0 so that dividing by the result stays tame: the smallest
    // density, 0.001, gives a scale of 1000.
    if (result < least) throw Problem("\"" + key + "\" must be above 0");
    return result;
}

Vec2 position(const json& object) {
    return {numberOrZero(object, "x"), numberOrZero(object, "y")};
}

// Looping over a `json` directly would take a lone number for a list of one. `get_ref` throws on
// anything but an array, and copies nothing.
const json::array_t& list(const json& value) {
    return value.get_ref<const json::array_t&>();
}

const json::object_t& members(const json& value) {
    return value.get_ref<const json::object_t&>();
}

template <class T>
const T& named(const std::map<std::string, T>& all, const std::string& name, const std::string& kind) {
    const auto found = all.find(name);
    if (found == all.end()) throw Problem("the " + kind + " \"" + name + "\" is unknown");
    return found->second;
}

// A motion without this entry gives no keys. `pairs` tells whether a key has a second number;
// without it, y is 0.
SkeletonData::Keys readKeys(const json& motion, const char* name, bool pairs) {
    SkeletonData::Keys keys;
    if (!members(motion).contains(name)) return keys;
    for (const json& key : list(motion.at(name))) {
        const float time = number(key.at(0));
        // Equal times are allowed, which makes a sudden jump possible: 0, 0.5, 0.5 passes, while
        // 0, 0.5, 0.4 throws.
        if (!keys.empty() && time < keys.back().time) throw Problem("keys are not in order of time");
        keys.push_back({time, {number(key.at(1)), pairs ? number(key.at(2)) : 0}});
    }
    return keys;
}

class Reader {
public:
    /// Runs one of the steps below on a file, whose name any problem then carries.
    void read(const std::string& file, void (Reader::*step)(const json&)) {
        try {
            (this->*step)(parseJsonObject(file, files().read(file)));
        } catch (const json::exception& error) {
            throw AssetError(file, error.what());
        } catch (const Problem& problem) {
            throw AssetError(file, problem.what());
        }
    }

    void atlas(const json& document) {
        data.textureFile = document.at("texture").get<std::string>();
        density = positive(document, "density");
        for (const auto& [name, box] : members(document.at("pictures"))) {
            regions[name] = {number(box.at(0)), number(box.at(1)), number(box.at(2)), number(box.at(3))};
            if (regions[name].isEmpty()) throw Problem("the picture \"" + name + "\" is empty");
        }
    }

    void skeleton(const json& document) {
        for (const json& bone : list(document.at("bones"))) addBone(bone);
        for (const json& slot : list(document.at("slots"))) addSlot(slot);
        if (data.slots.empty()) throw Problem("there are no slots");
        for (const auto& [name, animation] : members(document.at("animations"))) addAnimation(name, animation);
    }

    SkeletonData data;

private:
    int boneIndex(const std::string& name) const { return named(boneIndices, name, "bone"); }

    void addBone(const json& bone) {
        const auto name = bone.at("name").get<std::string>();
        // Looked up before the bone's own name is registered, so a bone cannot be its own parent
        // or name a later one. A parent's index is therefore below its child's, and one pass in
        // order can place all bones.
        const int parent = bone.contains("parent") ? boneIndex(bone.at("parent")) : SkeletonData::noParent;
        // The index is the count before the bone is added, so this must stay ahead of the
        // `push_back`.
        if (!boneIndices.emplace(name, data.bones.size()).second)
            throw Problem("two bones are called \"" + name + "\"");
        data.bones.push_back({parent, position(bone), numberOrZero(bone, "rotation")});
    }

    void addSlot(const json& slot) {
        // Dividing by the density turns pixels into points: at density 2, a picture 100 pixels
        // wide covers 50 points.
        data.slots.push_back({boneIndex(slot.at("bone")), named(regions, slot.at("picture"), "picture"),
                              Transform::place(position(slot), numberOrZero(slot, "rotation"), Vec2(1 / density))});
    }

    void addAnimation(const std::string& name, const json& source) {
        SkeletonData::Animation& animation = data.animations[name];
        animation.duration = positive(source, "duration");
        for (const auto& [bone, motion] : members(source.at("bones"))) {
            // A bone that only rotates gets empty lists for the other two. A bone that the
            // skeleton lacks throws in `boneIndex`.
            animation.motions[boneIndex(bone)] = {readKeys(motion, "rotate", false), readKeys(motion, "move", true),
                                                  readKeys(motion, "scale", true)};
        }
    }

    float density = 1;
    std::map<std::string, Rect> regions;
    std::map<std::string, int> boneIndices;
};

}  // namespace

SkeletonData SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    Reader reader;
    reader.read(atlasFile, &Reader::atlas);
    reader.read(jsonFile, &Reader::skeleton);
    reader.data.textureFile = Files::beside(atlasFile, reader.data.textureFile);
    // The data is a member of a local, not a local itself, so without the move it would be copied.
    return std::move(reader.data);
}

}  // namespace engine
