#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

class Examiner;

/// A small picture of the whole level, centred on its position, with pointers for the hero, the start, the finish
/// and the examiners who are still in the way.
class MiniMap final : public engine::Node {
public:
    /// The picture has the proportions of the map, whose size is given in map pixels.
    MiniMap(const std::string& picturePath, engine::Size mapSize);

    void setPointerPosition(engine::Node* pointer, engine::Vec2 mapPosition) const;
    void setStartStop(engine::Vec2 start, engine::Vec2 stop);
    void updatePosition(const engine::Node* heroNode, const std::vector<Examiner*>& examiners);

private:
    /// Map pixels to the picture's pixel.
    float scale;
    engine::Node* heroPointer;
    /// The examiners' pointers; the spare ones are hidden.
    std::vector<engine::Node*> pointerPool;
};
