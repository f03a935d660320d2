/*
 * Turns drawing calls into world-space vertices, four to a quad, and batches that cover runs of
 * them. Fills, pictures and nine-slices all end in `add`, which drops what lies outside the area,
 * stamps the current stencil state on the batch and joins it to the last one where it can. `begin`
 * comes first in a frame. `beginStencil`, `beginClipped` and `endClipped` follow each other in
 * that order, and a further round may be nested between the last two.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// From this many square points on, skipping the blending is worth a draw call of its own.
constexpr float largeArea = 200 * 200;

/// The four cuts along one side of a nine-slice, in the picture and in the target. Caps that do not fit shrink.
struct Cuts {
    Cuts(float length, float centerStart, float centerLength, float wanted) {
        // Clamping keeps the cuts in rising order even if the insets reach outside the picture.
        // With a length of 30, a centre from 10 to 20 and 15 wanted, `fit` is 15 / 20 = 0.75, so
        // the target cuts are 0, 7.5, 7.5 and 15, and `region` skips the empty middle.
        const float first = std::clamp(centerStart, 0.0f, length);
        const float last = std::clamp(length - centerStart - centerLength, 0.0f, length - first);
        const float fit = first + last > wanted ? wanted / (first + last) : 1;
        source = {0, first, length - last, length};
        target = {0, first * fit, wanted - last * fit, wanted};
    }

    std::array<float, 4> source;
    std::array<float, 4> target;
};

}  // namespace

void Canvas::begin(Size newArea, float newPixelScale) {
    area = newArea;
    pixelScale = newPixelScale;
    clips.clear();
    stencilStep = 0;
    vertices.clear();
    batches.clear();
}

Transform Canvas::snap(Transform toWorld) const {
    // Whatever turns or grows would tremble if it were held to whole pixels.
    if (toWorld.isUpright() && std::abs(toWorld.yAxis.y) == 1) {
        // At 2 pixels to the point, 10.3 becomes floor(20.6 + 0.5) / 2 = 10.5.
        toWorld.origin = glm::floor(toWorld.origin * pixelScale + 0.5f) / pixelScale;
    }
    return toWorld;
}

void Canvas::fill(const Transform& toWorld, const Rect& target, Color tint) {
    // Has to precede `add`, or the panel would be dropped along with what it hides.
    if (tint.a == 255) dropHiddenBy(toWorld, target);
    add({.opaque = tint.a == 255}, {}, toWorld, target, premultiplied(tint));
}

void Canvas::picture(const SpriteFrame& frame, const Transform& toWorld, const Rect& target, Color tint,
                     Shading shading) {
    // Additive light lets what is below show through, so it hides nothing, however opaque the
    // frame is.
    if (frame.opaque && tint.a == 255 && shading != Shading::Additive) dropHiddenBy(toWorld, target);
    region(frame, {0, 0, frame.size.width, frame.size.height}, toWorld, target, tint, shading);
}

void Canvas::nineSlice(const SpriteFrame& frame, const Rect& capInsets, const Transform& toWorld, Size size, Color tint,
                       Shading shading) {
    if (size.width <= 0 || size.height <= 0) return;
    if (frame.opaque && tint.a == 255) dropHiddenBy(toWorld, {0, 0, size.width, size.height});
    const Cuts across(frame.size.width, capInsets.x, capInsets.width, size.width);
    const Cuts down(frame.size.height, capInsets.y, capInsets.height, size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect source{across.source[column], down.source[row], across.source[column + 1] - across.source[column],
                        down.source[row + 1] - down.source[row]};
            // Picture rows count down from the top, but the target's y grows upwards: with a
            // height of 100 and a top cap of 10, row 0 starts at y = 90.
            const Rect target{across.target[column], size.height - down.target[row + 1],
                              across.target[column + 1] - across.target[column],
                              down.target[row + 1] - down.target[row]};
            // A stretched cell stays half a texel inside its edges, or its neighbours' colours would smear across it.
            if (target.width > source.width && source.width >= 2) source.x += 0.5f, source.width -= 1;
            if (target.height > source.height && source.height >= 2) source.y += 0.5f, source.height -= 1;
            region(frame, source, toWorld, target, tint, shading);
        }
    }
}

/// `source` is measured from the top left of the untrimmed picture.
void Canvas::region(const SpriteFrame& frame, const Rect& source, const Transform& toWorld, const Rect& target,
                    Color tint, Shading shading) {
    const Rect kept = source.intersection({frame.trim.x, frame.trim.y, frame.rect.width, frame.rect.height});
    if (kept.isEmpty() || target.isEmpty()) return;

    const float scaleX = target.width / source.width;
    const float scaleY = target.height / source.height;
    // If 50 by 30 texels at (10, 20) are kept of a 100 by 100 picture, a target of 200 by 200 at
    // the origin shows them at x = 20, y = (100 - 20 - 30) * 2 = 100.
    const Rect shown{target.x + (kept.x - source.x) * scaleX,
                     target.y + (source.y + source.height - kept.y - kept.height) * scaleY, kept.width * scaleX,
                     kept.height * scaleY};

    Corners texels = cornersOf({kept.x - frame.trim.x, kept.y - frame.trim.y, kept.width, kept.height});
    for (Vec2& texel : texels) {
        // A rotated frame lies in the texture turned clockwise by a quarter, while `rect` keeps
        // the upright width and height: with a height of 30, the top left corner (0, 0) goes to
        // (30, 0).
        if (frame.rotated) texel = {frame.rect.height - texel.y, texel.x};
        texel += Vec2{frame.rect.x, frame.rect.y};
    }
    quad(*frame.texture, texels, toWorld, shown, tint, frame.opaque, shading);
}

Canvas::Corners Canvas::cornersOf(const Rect& texels) {
    const float lowerEdge = texels.y + texels.height;
    return {{{texels.x, lowerEdge}, {texels.right(), lowerEdge}, {texels.right(), texels.y}, {texels.x, texels.y}}};
}

void Canvas::quad(Texture& texture, const Corners& texels, const Transform& toWorld, const Rect& target, Color tint,
                  bool opaque, Shading shading) {
    const Vec2 textureSize{texture.getWidth(), texture.getHeight()};
    Corners uvs = texels;
    for (Vec2& uv : uvs) uv /= textureSize;

    // With premultiplied colours, adding light is blending with an alpha of 0.
    Color color = premultiplied(tint);
    if (shading == Shading::Additive) color.a = 0;
    add({.texture = &texture, .grey = shading == Shading::Grey, .opaque = opaque && color.a == 255}, uvs, toWorld,
        target, color);
}

void Canvas::add(Batch batch, const Corners& uvs, const Transform& toWorld, const Rect& target, Color color) {
    const Rect seen = toWorld.bounds(target).intersection(getArea());
    if (seen.isEmpty()) return;

    batch.clipDepth = static_cast<int>(clips.size());
    batch.stencilStep = stencilStep;
    // Every alpha exceeds -1, so the quad that closes a stencil counts all over. Plain draws share
    // the value, so a leftover threshold does not split their batches.
    batch.alphaThreshold = stencilStep > 0 ? alphaThreshold : -1;
    if (!joinLastBatch(batch, seen.width * seen.height)) {
        batch.firstQuad = vertices.size() / 4;
        batches.push_back(batch);
        lastBatchArea = 0;
    }
    ++batches.back().quadCount;
    lastBatchArea += seen.width * seen.height;

    vertices.push_back({toWorld.apply({target.left(), target.bottom()}), uvs[0], color});
    vertices.push_back({toWorld.apply({target.right(), target.bottom()}), uvs[1], color});
    vertices.push_back({toWorld.apply({target.right(), target.top()}), uvs[2], color});
    vertices.push_back({toWorld.apply({target.left(), target.top()}), uvs[3], color});
}

// Only the last batch is tried, because joining an earlier one would change what is drawn over
// what.
bool Canvas::joinLastBatch(const Batch& batch, float quadArea) {
    if (batches.empty()) return false;
    Batch& last = batches.back();
    if (last.texture != batch.texture || last.grey != batch.grey || last.clipDepth != batch.clipDepth ||
        last.stencilStep != batch.stencilStep || last.alphaThreshold != batch.alphaThreshold) {
        return false;
    }
    if (last.opaque == batch.opaque) return true;
    // An opaque batch of 50000 square points stays apart from a blended quad, while one of 10000
    // takes it in and is blended as a whole from then on.
    if ((last.opaque ? lastBatchArea : quadArea) >= largeArea) return false;
    last.opaque = false;
    return true;
}

/// Panels are opaque and pile up on each other. What lies under one that fills the window need not be drawn.
void Canvas::dropHiddenBy(const Transform& toWorld, const Rect& target) {
    // Inside a clip or a stencil a panel may cover only part of the window, and the batches that
    // opened the stencil are still needed. A turned panel is smaller than its bounds.
    if (!clips.empty() || stencilStep != 0 || !toWorld.isUpright()) return;
    const Rect covered = toWorld.bounds(target);
    const float slack = 0.25f / pixelScale;
    if (covered.contains({slack, slack}) && covered.contains({area.width - slack, area.height - slack})) {
        vertices.clear();
        batches.clear();
    }
}

void Canvas::beginStencil(float threshold) {
    stencilStep = 1;
    alphaThreshold = threshold;
    // The index stays valid because `dropHiddenBy` clears nothing until the matching `endClipped`.
    firstStencilVertex = vertices.size();
}

void Canvas::beginClipped() {
    // The box starts inside out, so a mask that drew nothing leaves it with a negative size.
    // Otherwise it reaches one point beyond the mask's vertices on each side: 10 to 30 becomes 9
    // to 31.
    Vec2 low{area.width, area.height};
    Vec2 high{0, 0};
    for (std::size_t i = firstStencilVertex; i < vertices.size(); ++i) {
        low = glm::min(low, vertices[i].position - 1.0f);
        high = glm::max(high, vertices[i].position + 1.0f);
    }
    clips.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    stencilStep = 0;
}

void Canvas::endClipped() {
    stencilStep = -1;
    // Added before the pop, so it carries the depth of the stencil it closes: 1 for an outermost
    // one, whose mask was drawn at 0. The box is already in world space.
    if (!clips.back().isEmpty()) add({}, {}, {}, clips.back(), {});
    stencilStep = 0;
    clips.pop_back();
}

}  // namespace engine
