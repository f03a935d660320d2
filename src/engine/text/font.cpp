/*
 * Shapes text with HarfBuzz and rasterises single glyphs with FreeType, both reading the same font
 * bytes in memory. Shaping yields glyph indices and distances in ems, independent of any size. A
 * caller then asks for a bitmap of an index at a given pixel size, outline and phase, which comes
 * from the atlas or is rendered and added to it. The atlas changes with such requests, while
 * shaping leaves it alone.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The release function is part of the type, so a handle stores nothing but its pointer. A null
// handle releases nothing.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class Pointer, auto release>
using Handle = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

/// The size and the outline in 64ths of a pixel, and the phase.
using GlyphKey = std::tuple<unsigned, long, long, int>;

/// Packs glyphs onto shelves. When its page is full it starts another and forgets the old one, which lives on for
/// as long as labels use it.
class GlyphAtlas {
public:
    // The pointer is good until the next add, which may clear the map.
    const Font::Bitmap* find(const GlyphKey& key) const {
        const auto found = glyphs.find(key);
        return found == glyphs.end() ? nullptr : &found->second;
    }

    Font::Bitmap add(const GlyphKey& key, FT_BitmapGlyph glyph) {
        const int width = glyph ? static_cast<int>(glyph->bitmap.width) : 0;
        const int height = glyph ? static_cast<int>(glyph->bitmap.rows) : 0;
        // A null glyph, one without ink and one too big for a page (over 1020 texels on a side)
        // are remembered as an empty bitmap, so they are not rendered again.
        if (width == 0 || height == 0 || std::max(width, height) + 2 * gap > side) return glyphs[key] = {};

        // This comes first because it may move x and y, and may clear the map that the new entry
        // goes into.
        makeRoom(width, height);
        page->writeMask(x, y, width, height, glyph->bitmap.buffer, glyph->bitmap.pitch);
        // One empty texel all round keeps the edges smooth when the text is scaled.
        const Vec2 corner{x - 1, y - 1};
        const Vec2 extent{width + 2, height + 2};
        // A glyph 10 wide at x 2 fills 2 to 12 and its border reaches 13. The next one starts at
        // 14 with its border at 13, so borders touch without overlapping.
        x += width + gap;
        shelfEnd = std::max(shelfEnd, y + height + gap);
        return glyphs[key] = {
                   page, {corner.x, corner.y, extent.x, extent.y}, {glyph->left - 1, glyph->top - height - 1}};
    }

private:
    static constexpr int side = 1024;
    static constexpr int gap = 2;

    void makeRoom(int width, int height) {
        // A full shelf is followed by one that starts below the tallest glyph so far. If that does
        // not fit either, the whole page is given up.
        if (x + width + gap > side) x = gap, y = shelfEnd;
        if (page && y + height + gap <= side) return;
        page = std::make_shared<Texture>(side, side, Texture::Format::Mask);
        glyphs.clear();
        x = y = shelfEnd = gap;
    }

    std::shared_ptr<Texture> page;
    std::map<GlyphKey, Font::Bitmap> glyphs;
    int x = gap;
    int y = gap;
    int shelfEnd = gap;
};

}  // namespace

struct Font::State {
    float toEms(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    /// Unhinted, so that the shapes match the layout at every scale. Null when the glyph cannot be drawn.
    Handle<FT_Glyph, FT_Done_Glyph> render(unsigned index, long size, long outline, int phase) const {
        FT_Glyph glyph = nullptr;
        // At 72 dots per inch a point is a pixel, so the size passes through as 64ths of a pixel.
        if (FT_Set_Char_Size(face.get(), 0, size, 72, 72) ||
            FT_Load_Glyph(face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return nullptr;
        }
        if (outline > 0) {
            FT_Stroker_Set(stroker.get(), outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border alone, which is the glyph grown by the outline with its
            // inside filled. The call frees the old glyph and puts the new one in its place.
            FT_Glyph_StrokeBorder(&glyph, stroker.get(), false, true);
        }
        // Moves the shape right by a part of a pixel before it is rasterised: phase 1 of 4 is 16
        // of 64 units, a quarter.
        FT_Vector shift{phase * 64 / phases, 0};
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true);
        // Ownership is taken only now, because the conversion replaces the pointer. On failure it
        // still holds the unconverted glyph, which is freed here.
        Handle<FT_Glyph, FT_Done_Glyph> owned(glyph);
        return failed ? nullptr : std::move(owned);
    }

    // Members are destroyed from last to first, so keep this order: the face and the stroker must
    // go before the library, and the bytes must outlive the face and the shaper that read them.
    std::string bytes;
    Handle<FT_Library, FT_Done_FreeType> library;
    Handle<FT_Face, FT_Done_Face> face;
    Handle<FT_Stroker, FT_Stroker_Done> stroker;
    Handle<hb_font_t*, hb_font_destroy> shaper;
    GlyphAtlas atlas;
};

std::shared_ptr<Font> Font::get(const std::string& file) {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    if (fonts.empty()) atShutdown([] { fonts.clear(); });

    // A failed load leaves its null entry in the map, so later calls return null without reading
    // the file or reporting again.
    const auto [entry, isNew] = fonts.try_emplace(file);
    try {
        if (isNew) entry->second = std::make_shared<Font>(file);
    } catch (const AssetError& error) {
        error.report();
    }
    return entry->second;
}

Font::Font(const std::string& file) : state(std::make_unique<State>()) {
    state->bytes = files().read(file);
    const std::string& bytes = state->bytes;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool failed = FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker) ||
                        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                           static_cast<FT_Long>(bytes.size()), 0, &face);
    // Handed over before the check, so that whatever was created is freed when the constructor
    // throws. The steps after a failed one never ran and left null.
    state->library.reset(library);
    state->face.reset(face);
    state->stroker.reset(stroker);
    if (failed || !FT_IS_SCALABLE(face)) throw AssetError(file, "not a TrueType or OpenType font");

    // HarfBuzz counts references, so the font keeps the face and the blob alive after these
    // handles go. The blob refers to the bytes rather than owning them.
    const Handle<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    state->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

float Font::getAscent() const {
    return state->toEms(state->face->ascender);
}

float Font::getLineHeight() const {
    return state->toEms(state->face->height);
}

std::vector<Font::ShapedGlyph> Font::shape(std::string_view text) const {
    const Handle<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // Young readers should see every letter on its own.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(state->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index rather than a character, and cluster is the
        // byte offset in the text that the glyph came from. Positions are in font units, as no
        // scale was set.
        glyphs.push_back({infos[i].codepoint,
                          text[infos[i].cluster] == ' ',
                          {state->toEms(places[i].x_offset), state->toEms(places[i].y_offset)},
                          state->toEms(places[i].x_advance)});
    }
    return glyphs;
}

Font::Bitmap Font::getBitmap(unsigned glyph, float pixelsPerEm, float outlinePixels, int phase) {
    // Rounding to 64ths gives exact keys, so sizes that differ by less can share a bitmap: 20.5
    // pixels becomes 1312.
    const long size = std::lround(pixelsPerEm * 64);
    const long outline = std::lround(outlinePixels * 64);
    const GlyphKey key{glyph, size, outline, phase};
    // The copy shares ownership of its page, so it stays usable after the atlas has moved on to
    // another.
    if (const Bitmap* known = state->atlas.find(key)) return *known;
    const auto rendered = state->render(glyph, size, outline, phase);
    return state->atlas.add(key, reinterpret_cast<FT_BitmapGlyph>(rendered.get()));
}

}  // namespace engine
