/*
 * Draws the batches of a canvas, to the view or to a texture, and reads pixels back. Both ways of
 * drawing meet in `render`, which clears the target, uploads all vertices at once and then, for
 * each batch, lets `prepare` set the state and `drawQuads` issue the calls. Shaders are linked
 * when a batch first needs them. Colours are premultiplied by their alpha throughout the drawing,
 * and `readPixels` turns them back. The batches must run in order, since clipping builds up counts
 * in the stencil buffer that later batches test.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <GLES2/gl2.h>

#include "engine/platform/errors.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Indices are 16 bits wide: 4096 quads of four corners use the numbers 0 to 16383, which fit. More
// than 16384 quads would not.
constexpr std::size_t quadsPerCall = 4096;

enum Attribute : GLuint { Position, TexCoord, Tint };

// Maps positions from 0 to `area` onto the GL's -1 to 1: in an area 800 wide, x 600 becomes 0.5.
// The origin lands at the bottom left.
constexpr const char* vertexSource = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 tint;
uniform vec2 area;
varying vec2 uv;
varying vec4 color;
void main() {
    gl_Position = vec4(position / area * 2.0 - 1.0, 0.0, 1.0);
    uv = texCoord;
    color = tint;
})";

constexpr const char* fragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold;
varying vec2 uv;
varying vec4 color;
)";

/// In the order of `Renderer::Shader`.
constexpr const char* fragmentBodies[] = {
    "gl_FragColor = color;",
    "gl_FragColor = texture2D(picture, uv) * color;",
    "gl_FragColor = texture2D(picture, uv).a * color;",
    "vec4 c = texture2D(picture, uv) * color; gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), c.a);",
    "if (texture2D(picture, uv).a * color.a <= threshold) discard; gl_FragColor = color;",
};

// The result of compiling is not asked for here, because a shader that fails to compile also makes
// the link fail, which `linkProgram` checks. Deleting the shader merely marks it; it lives on
// while attached to the program.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, std::string(fragmentHead) + "void main() { " + fragmentBody + " }");
    // Locations take effect at the next link, so they are bound before it. Sharing them between
    // the programs lets `render` enable the attributes once for all batches.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, TexCoord, "texCoord");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw FatalError(std::string("the GL refuses a shader: ") + reason);
    }
    return program;
}

/// Makes a texture, with a stencil buffer, the target of drawing and reading for as long as it lives.
class TextureTarget {
public:
    explicit TextureTarget(Texture& texture) {
        // The framebuffer to return to is asked for rather than taken to be 0, since on some
        // platforms the view is drawn through one with another name.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        // ES 2 wants all attachments of a framebuffer to have the same size, so the stencil
        // follows the texture.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.getWidth(), texture.getHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }

    ~TextureTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteRenderbuffers(1, &stencil);
        glDeleteFramebuffers(1, &framebuffer);
    }

private:
    GLint previous = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
};

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Undoes the premultiplication: a channel of 64 under alpha 128 becomes 127. Alpha 0 must leave
// early, as it would divide by zero, and the `min` keeps a channel larger than its alpha from
// wrapping round.
Color straightAlpha(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / color.a)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Image readPixels(int width, int height) {
    Image image{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * width; };
    // The GL delivers the bottom row first, so rows are swapped from the outside in. With a height
    // of 5, rows 0 and 4 and rows 1 and 3 change places and the middle one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    std::ranges::transform(image.pixels, image.pixels.begin(), straightAlpha);
    return image;
}

}  // namespace

Renderer::Renderer() {
    std::vector<GLushort> indices;
    indices.reserve(quadsPerCall * 6);
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
        // Two triangles for each quad, sharing a diagonal; quad 1 gets 4, 5, 6, 6, 7, 4. The
        // pattern is the same for all canvases, so the buffer is filled once.
        for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    // Programs that were never linked still have handle 0, which the GL ignores.
    for (const Program& program : programs) glDeleteProgram(program.handle);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Renderer::renderToView(const Canvas& canvas, const Rect& viewport) {
    render(canvas, viewport, 1);
}

void Renderer::renderToTexture(const Canvas& canvas, Texture& target) {
    // Must stay alive until `render` returns: its destructor gives the previous framebuffer back.
    const TextureTarget bound(target);
    render(canvas, canvas.getArea(), 0);
}

Image Renderer::readView(Size size) {
    return readPixels(static_cast<int>(size.width), static_cast<int>(size.height));
}

Image Renderer::readTexture(Texture& texture) {
    const TextureTarget bound(texture);
    return readPixels(texture.getWidth(), texture.getHeight());
}

// The order of the tests matters. A batch without a texture is plain even when it writes the
// stencil, so its whole shape counts, and a stencil batch goes by the texture's alpha whatever its
// format.
Renderer::Shader Renderer::shaderFor(const Canvas::Batch& batch) {
    if (!batch.texture) return Plain;
    if (batch.stencilStep != 0) return Stencil;
    if (batch.texture->getFormat() == Texture::Format::Mask) return Glyph;
    return batch.grey ? Grey : Picture;
}

const Renderer::Program& Renderer::getProgram(Shader shader) {
    Program& program = programs[shader];
    if (!program.handle) {
        program.handle = linkProgram(fragmentBodies[shader]);
        program.areaUniform = glGetUniformLocation(program.handle, "area");
        // Shaders that do not use the threshold yield -1 here, and the GL ignores a value set for
        // location -1. `picture` keeps its initial 0, meaning texture unit 0.
        program.thresholdUniform = glGetUniformLocation(program.handle, "threshold");
    }
    return program;
}

void Renderer::render(const Canvas& canvas, const Rect& viewport, float clearAlpha) {
    const auto& batches = canvas.getBatches();
    const bool clips =
        std::ranges::any_of(batches, [](const auto& batch) { return batch.stencilStep || batch.clipDepth; });

    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    // Clearing obeys the colour mask, which a stencil batch at the end of the last canvas would
    // have left off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | (clips ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
    // For premultiplied colours: the source is added as it is, and what lies below keeps the share
    // that the source's alpha leaves.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto& vertices = canvas.getVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Canvas::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (const Attribute attribute : {Position, TexCoord, Tint}) glEnableVertexAttribArray(attribute);

    for (const Canvas::Batch& batch : batches) {
        prepare(batch, canvas.getArea());
        // A batch of 10000 quads takes three calls, of 4096, 4096 and 1808.
        for (std::size_t done = 0; done < batch.quadCount; done += quadsPerCall) {
            drawQuads(batch.firstQuad + done, std::min(quadsPerCall, batch.quadCount - done));
        }
    }
}

void Renderer::prepare(const Canvas::Batch& batch, const Rect& area) {
    const Program& program = getProgram(shaderFor(batch));
    glUseProgram(program.handle);
    glUniform2f(program.areaUniform, area.width, area.height);
    glUniform1f(program.thresholdUniform, batch.alphaThreshold);
    if (batch.texture) batch.texture->bind();

    // The stencil buffer counts, for each pixel, the open stencils that it lies inside of.
    const bool paints = batch.stencilStep == 0;
    setEnabled(GL_BLEND, paints && !batch.opaque);
    setEnabled(GL_STENCIL_TEST, !paints || batch.clipDepth > 0);
    glColorMask(paints, paints, paints, paints);
    // Pixels pass where the count equals the batch's depth. A step of 1 at depth 0 turns 0 into 1
    // under the shape, a batch at depth 1 then paints just there, and a step of -1 at depth 1
    // takes the count back to 0. Fragments that the stencil shader discards change nothing.
    glStencilFunc(GL_EQUAL, batch.clipDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : batch.stencilStep > 0 ? GL_INCR : GL_DECR);
}

void Renderer::drawQuads(std::size_t first, std::size_t count) {
    using Vertex = Canvas::Vertex;
    // ES 2 cannot add a base to the indices, so the attribute pointers move instead: quad 4096
    // starts 16384 vertices into the buffer, and the indices start from 0 again.
    const auto at = [&](std::size_t field) { return reinterpret_cast<void*>(first * 4 * sizeof(Vertex) + field); };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
