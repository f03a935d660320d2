/*
 * Lays out a text in lines and draws it as one textured quad per inked glyph, with a second quad
 * behind it for an outline. The work is split in two: layOut breaks the lines and finds the sizes
 * without knowing the screen's scale, and rasterise turns them into bitmaps and positions for one
 * scale. Setters that change the layout call layOut, which also discards the quads. Then draw
 * rebuilds the quads when they are stale or the scale has changed.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/render/canvas.h"
#include "engine/text/font.h"

namespace engine {
namespace {

using Glyphs = std::span<const Font::ShapedGlyph>;

struct Line {
    std::vector<Font::ShapedGlyph> glyphs;
    float width = 0;
};

/// How many glyphs go on the line: up to the last blank that fits, or as much of a single long word as does.
std::size_t fittingGlyphs(Glyphs glyphs, float maxWidth) {
    float width = 0;
    std::size_t wordEnd = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        if (glyphs[i].isBlank) {
            // Marks the first blank of a run, so a broken line does not end in blanks. Blanks
            // themselves never force a break.
            if (i > 0 && !glyphs[i - 1].isBlank) wordEnd = i;
        } else if (width > maxWidth && i > 0) {
            // With advances of 1 and room for 5, "abc def" overflows at the e and breaks at the
            // blank, giving 3. Since i is above 0 here, the result is at least 1 and the caller's
            // loop moves on.
            return wordEnd > 0 ? wordEnd : i;
        }
    }
    return glyphs.size();
}

std::vector<Line> breakIntoLines(const Font& font, std::string_view text, float maxWidth) {
    std::vector<Line> lines;
    // Running up to and including the text's size gives a final newline an empty line after it. A
    // search that finds no newline is cut to the size, which ends the loop next time.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        const auto paragraph = font.shape(text.substr(start, end - start));
        Glyphs rest = paragraph;
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            const Glyphs taken = rest.first(fittingGlyphs(rest, maxWidth));
            Line& line = lines.emplace_back(Line{{taken.begin(), taken.end()}});
            for (const auto& glyph : taken) line.width += glyph.advance;
            // The blanks at the break are dropped as well, so that the next line starts with a
            // word.
            rest = rest.subspan(taken.size());
            while (!rest.empty() && rest.front().isBlank) rest = rest.subspan(1);
        } while (!rest.empty());
    }
    return lines;
}

/// Both alignments count 0, 1, 2 from the start of the spare room to its end.
float shareOfRoom(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

Color tinted(Color color, Color tint) {
    // A factor of 255 changes nothing, and 128 by 128 gives 64, rounded down. The product is an
    // int and cannot overflow.
    const auto multiply = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {multiply(color.r, tint.r), multiply(color.g, tint.g), multiply(color.b, tint.b), multiply(color.a, tint.a)};
}

}  // namespace

struct Label::Typeset {
    struct Quad {
        Font::Bitmap bitmap;
        Rect target;
        bool isOutline;
    };

    /// Widths in ems.
    std::vector<Line> lines;
    // In the label's own units, with the outline on both sides included.
    Size textSize;
    /// The outlines first, so that none covers a neighbouring letter.
    std::vector<Quad> quads;
    /// What `quads` were made for; 0 when they are stale.
    float pixelScale = 0;
};

Label::Label(std::string text, const std::string& fontFile, float fontSize)
    : text(std::move(text)), font(Font::get(fontFile)), fontSize(fontSize), typeset(std::make_unique<Typeset>()) {
    setAnchorPoint(anchor::center);
    layOut();
}

Label::~Label() = default;

void Label::setString(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layOut();
}

void Label::setDimensions(float width, float height) {
    dimensions = {width, height};
    layOut();
}

void Label::setAlignment(TextHAlignment newHorizontal, TextVAlignment newVertical) {
    horizontal = newHorizontal;
    vertical = newVertical;
    // Alignment moves the glyphs but changes neither lines nor sizes, so it is enough to mark the
    // quads stale.
    typeset->pixelScale = 0;
}

void Label::enableOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
    // The outline takes room from the wrapping width and adds to the text size, so new quads alone
    // would not do.
    layOut();
}

int Label::getLineCount() const {
    return static_cast<int>(typeset->lines.size());
}

Size Label::getTextSize() const {
    return typeset->textSize;
}

bool Label::hasMissingGlyph() const {
    return std::ranges::any_of(typeset->lines, [](const Line& line) {
        return std::ranges::any_of(line.glyphs, [](const auto& glyph) { return glyph.index == 0; });
    });
}

void Label::layOut() {
    *typeset = {};
    // Without a font or text there are no lines, and draw then stops before rasterise, which uses
    // the font unchecked.
    if (font && !text.empty()) {
        // A box with room for only one line lets a long number stick out, rather than break it in two.
        const float lineHeight = font->getLineHeight() * fontSize;
        const bool wraps = dimensions.width > 0 && (dimensions.height <= 0 || dimensions.height >= 2 * lineHeight);
        const float maxWidth = wraps ? dimensions.width - 2 * outlineWidth : std::numeric_limits<float>::infinity();
        typeset->lines = breakIntoLines(*font, text, maxWidth / fontSize);

        // There is always a line to find here, as breaking a text yields at least one.
        const float widest = std::ranges::max_element(typeset->lines, {}, &Line::width)->width;
        typeset->textSize = {std::ceil(widest * fontSize + 2 * outlineWidth),
                             std::ceil(lineHeight * static_cast<float>(getLineCount()) + 2 * outlineWidth)};
    }
    // Each side is decided on its own: a dimension of 0 or less takes the size of the text.
    setContentSize({dimensions.width > 0 ? dimensions.width : typeset->textSize.width,
                    dimensions.height > 0 ? dimensions.height : typeset->textSize.height});
}

void Label::rasterise(float pixelScale) {
    typeset->pixelScale = pixelScale;
    typeset->quads.clear();
    const auto addQuad = [&](unsigned glyph, Vec2 pen, float outline) {
        // Splits the position into whole pixels and a quarter: 10.3 pixels becomes 41 steps, so
        // pixel 10 and phase 1. The second remainder keeps the phase from going negative: -1 step
        // is pixel -1 and phase 3.
        const int steps = static_cast<int>(std::lround(pen.x * pixelScale * Font::phases));
        const int phase = (steps % Font::phases + Font::phases) % Font::phases;
        const Vec2 pixel{(steps - phase) / Font::phases, std::round(pen.y * pixelScale)};
        Font::Bitmap bitmap = font->getBitmap(glyph, fontSize * pixelScale, outline * pixelScale, phase);
        // A glyph without ink needs no quad. The pen still advances past it in the loop below.
        if (!bitmap.page) return;
        // Back from pixels to the label's units, because the transform in draw works in those.
        const Vec2 corner = (pixel + bitmap.bearing) / pixelScale;
        const Rect target{corner.x, corner.y, bitmap.texels.width / pixelScale, bitmap.texels.height / pixelScale};
        typeset->quads.push_back({std::move(bitmap), target, outline > 0});
    };

    const Size box = getContentSize();
    // In a box 100 high, centred text 40 high starts 30 below the top edge, and the outline's
    // width below that.
    const float top = box.height - (box.height - typeset->textSize.height) * shareOfRoom(vertical) - outlineWidth;
    float baseline = top - font->getAscent() * fontSize;
    for (const Line& line : typeset->lines) {
        // This goes negative when a line is wider than the box. Centred text then sticks out
        // equally on both sides.
        const float room = box.width - 2 * outlineWidth - line.width * fontSize;
        Vec2 pen{outlineWidth + room * shareOfRoom(horizontal), baseline};
        for (const auto& glyph : line.glyphs) {
            if (outlineWidth > 0) addQuad(glyph.index, pen + glyph.offset * fontSize, outlineWidth);
            addQuad(glyph.index, pen + glyph.offset * fontSize, 0);
            pen.x += glyph.advance * fontSize;
        }
        baseline -= font->getLineHeight() * fontSize;
    }
    // Outlines and letters were added in turn for each glyph. Being stable, the partition keeps
    // the text order within both groups.
    std::ranges::stable_partition(typeset->quads, &Typeset::Quad::isOutline);
}

void Label::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    if (typeset->lines.empty()) return;
    // The scale is first known here. Moving or tinting the label does not rebuild the quads, since
    // the transform and the colours are applied below.
    if (typeset->pixelScale != canvas.getPixelScale()) rasterise(canvas.getPixelScale());

    const Transform snapped = canvas.snap(toWorld);
    const Color ink = tinted(textColor, tint);
    const Color rim = tinted(outlineColor, tint);
    for (const auto& [bitmap, target, isOutline] : typeset->quads) {
        canvas.quad(*bitmap.page, Canvas::cornersOf(bitmap.texels), snapped, target, isOutline ? rim : ink);
    }
}

}  // namespace engine
