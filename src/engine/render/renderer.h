#pragma once

#include <array>

#include "engine/render/canvas.h"
#include "engine/render/image.h"

namespace engine {

/// Turns a canvas into OpenGL ES 2 calls, one draw call a batch. It lives in one GL context, which must be current.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The viewport is in pixels from the bottom left; the rest of the view turns black.
    void renderToView(const Canvas& canvas, const Rect& viewport);
    void renderToTexture(const Canvas& canvas, Texture& target);

    Image readView(Size size);
    Image readTexture(Texture& texture);

private:
    enum Shader { Plain, Picture, Glyph, Grey, Stencil, ShaderCount };

    struct Program {
        unsigned handle = 0;
        int areaUniform = -1;
        int thresholdUniform = -1;
    };

    static Shader shaderFor(const Canvas::Batch& batch);
    const Program& getProgram(Shader shader);
    void render(const Canvas& canvas, const Rect& viewport, float clearAlpha);
    void prepare(const Canvas::Batch& batch, const Rect& area);
    void drawQuads(std::size_t first, std::size_t count);

    std::array<Program, ShaderCount> programs;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

}  // namespace engine
