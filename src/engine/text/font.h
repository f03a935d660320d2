#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture;

/// One font file: it shapes text, and rasterises glyphs into an atlas. Lengths are in ems unless they say pixels.
class Font {
public:
    struct ShapedGlyph {
        /// 0 when the font lacks the character.
        unsigned index;
        bool isBlank;
        Vec2 offset;
        float advance;
    };

    struct Bitmap {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> page;
        Rect texels;
        /// From the pen on the baseline to the bitmap's bottom left, in pixels.
        Vec2 bearing{0, 0};
    };

    /// How many horizontal positions within a pixel a glyph can be rasterised at.
    static constexpr int phases = 4;

    /// Shared among all users of the file. Null, reported in the log once, when it cannot be loaded.
    static std::shared_ptr<Font> get(const std::string& file);

    /// Throws `AssetError`.
    explicit Font(const std::string& file);
    ~Font();

    float getAscent() const;
    float getLineHeight() const;

    /// One paragraph of UTF-8, kerned.
    std::vector<ShapedGlyph> shape(std::string_view text) const;
    /// With an outline above 0, the glyph grown by that many pixels on every side.
    Bitmap getBitmap(unsigned glyph, float pixelsPerEm, float outlinePixels, int phase);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
