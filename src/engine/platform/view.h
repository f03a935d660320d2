#pragma once

#include "engine/geometry.h"

namespace engine {

/// Bits per channel that the application asks of its GL context.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;

    bool operator==(const GLContextAttrs&) const = default;
};

/// Where frames are drawn: a window, or the surface of a host.
class View {
public:
    virtual ~View() = default;

    /// In device pixels.
    virtual Size getFrameSize() const = 0;
    /// Makes the GL context current. It is not called until something is drawn.
    virtual void bindContext() = 0;
    virtual void present() = 0;
};

}  // namespace engine
