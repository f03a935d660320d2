#pragma once

#include "engine/scene/layer.h"

/// A layer for what lies over a scene. `init` makes it as large as the window.
class Overlay : public engine::Layer {};
