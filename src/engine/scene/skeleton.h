#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/formats/skeleton_data.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A figure of pictures on bones, which plays one animation at a time. Its position is the skeleton's origin.
class Skeleton final : public Node {
public:
    /// A bad file is reported in the log, and the skeleton then shows nothing. Good ones are read only once.
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);

    /// Starts it from the beginning. One that does not loop holds its last pose. An unknown name is reported in the
    /// log and gives the rest pose.
    void setAnimation(const std::string& name, bool loop);
    const std::string& getAnimation() const { return animationName; }
    void setTimeScale(float value) { timeScale = value; }
    float getTimeScale() const { return timeScale; }
    /// The animation's own seconds since it started, counting on through loops.
    float getTrackTime() const { return static_cast<float>(trackTime); }
    void setTrackTime(float seconds) { trackTime = seconds; }

    void update(float dt) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    Transform pose(int bone) const;

    std::string file;
    /// Null when it could not be loaded.
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<Texture> texture;
    std::string animationName;
    const SkeletonData::Animation* animation = nullptr;
    bool looping = false;
    float timeScale = 1;
    double trackTime = 0;
    std::vector<Transform> boneToWorld;
};

}  // namespace engine
