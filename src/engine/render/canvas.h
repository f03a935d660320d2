#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace engine {

/// Collects what a frame draws, in order, as batches of quads that share a texture. It never touches the GL; the
/// textures must live until it has been rendered.
class Canvas {
public:
    enum class Shading { Normal, Grey, Additive };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct Batch {
        /// Null for plain colour.
        Texture* texture = nullptr;
        bool grey = false;
        /// Nothing shows through, so it needs no blending.
        bool opaque = false;
        /// How many stencils it is drawn inside of.
        int clipDepth = 0;
        /// Not 0: it draws no colour, but opens (1) or closes (-1) a stencil where its alpha exceeds the threshold.
        int stencilStep = 0;
        float alphaThreshold = 0;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    /// Starts afresh, for an area of design points that is drawn at `pixelScale` pixels to the point.
    void begin(Size area, float pixelScale);
    Rect getArea() const { return {0, 0, area.width, area.height}; }
    float getPixelScale() const { return pixelScale; }
    /// Moves the origin onto the nearest pixel, which keeps unscaled pictures and text crisp.
    Transform snap(Transform toWorld) const;

    /// `target` is in the space of `toWorld`; `tint` is not premultiplied.
    void fill(const Transform& toWorld, const Rect& target, Color tint);
    void picture(const SpriteFrame& frame, const Transform& toWorld, const Rect& target, Color tint,
                 Shading shading = Shading::Normal);
    void nineSlice(const SpriteFrame& frame, const Rect& capInsets, const Transform& toWorld, Size size, Color tint,
                   Shading shading = Shading::Normal);

    /// The texels (from the texture's top left) at the target's bottom left, bottom right, top right and top left.
    using Corners = std::array<Vec2, 4>;
    static Corners cornersOf(const Rect& texels);
    /// One textured quad. `opaque` promises that no texel of it lets anything through.
    void quad(Texture& texture, const Corners& texels, const Transform& toWorld, const Rect& target, Color tint,
              bool opaque = false, Shading shading = Shading::Normal);

    /// What is drawn between `beginStencil` and `beginClipped` masks what is drawn from there to `endClipped`.
    void beginStencil(float alphaThreshold);
    void beginClipped();
    void endClipped();

    const std::vector<Vertex>& getVertices() const { return vertices; }
    const std::vector<Batch>& getBatches() const { return batches; }

private:
    void region(const SpriteFrame& frame, const Rect& source, const Transform& toWorld, const Rect& target, Color tint,
                Shading shading);
    void add(Batch batch, const Corners& uvs, const Transform& toWorld, const Rect& target, Color color);
    bool joinLastBatch(const Batch& batch, float quadArea);
    void dropHiddenBy(const Transform& toWorld, const Rect& target);

    Size area;
    float pixelScale = 1;
    /// The box around each open stencil, the innermost last.
    std::vector<Rect> clips;
    std::size_t firstStencilVertex = 0;
    int stencilStep = 0;
    float alphaThreshold = 0;
    float lastBatchArea = 0;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine
