#pragma once

#include "engine/scene/node.h"

/// A backdrop that slides its own width while the camera crosses a world of `worldWidth`.
class TileParallax : public engine::Node {
public:
    TileParallax(engine::Size size, float worldWidth) : worldWidth(worldWidth) { setContentSize(size); }

    float getWorldWidth() const { return worldWidth; }

private:
    float worldWidth;
};
