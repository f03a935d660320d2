/*
 * Draws small scenes and compares the resulting pixels with rows of letters. Pictures are painted
 * from letters, written as assets and placed with their bottom left corner at a given point, and
 * the same corner of a screenshot is then turned back into letters. One letter stands for one
 * pixel, so the expected rows can be worked out by hand. Other tests look at the recorded batches,
 * the log or the view size instead of pixels.
 */
#include "engine/render/canvas.h"
#include "engine/render/pictures.h"
#include "engine/render/render_texture.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Pictures are written as rows of letters, from the top.
using Rows = std::vector<std::string>;

// Besides the pure colours there are the results some tests expect: r is red at half opacity over
// black, and g is the grey of a disabled red button.
constexpr std::pair<char, Color> inks[] = {{'R', {255, 0, 0}},     {'G', {0, 255, 0}}, {'B', {0, 0, 255}},
                                           {'W', {255, 255, 255}}, {'r', {128, 0, 0}}, {'g', {77, 77, 77}},
                                           {'M', {255, 0, 255}},   {'.', {0, 0, 0, 0}}};

// The first row sets the width, so all rows must be equally long. A letter without an ink is not
// allowed, because the search result is used unchecked.
Image paint(const Rows& rows) {
    Image image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const auto& row : rows) {
        for (const char letter : row)
            image.pixels.push_back(std::ranges::find(inks, letter, &std::pair<char, Color>::first)->second);
    }
    return image;
}

/// The image's bottom left corner, with black as '.' and any colour that has no letter as '?'.
Rows corner(const Image& image, int width, int height) {
    Rows rows(height, std::string(width, '?'));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Image rows count from the top, so the corner starts height rows above the end. With
            // 800 rows and a height of 2, rows 798 and 799 are read.
            const Color pixel = image.at(x, image.height - height + y);
            for (const auto& [letter, ink] : inks) {
                // The summed difference may reach 5, which absorbs rounding in blending. Alpha is
                // not compared, so opaque black also reads as '.'.
                if (std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) < 6)
                    rows[y][x] = letter;
            }
        }
    }
    return rows;
}

// The frame text goes in as raw XML under the name piece. An empty one leaves that frame without
// entries.
std::string sheetWith(const std::string& frame, const std::string& texture = "sheet.png") {
    return "<plist><dict><key>frames</key><dict><key>piece</key><dict>" + frame +
           "</dict></dict><key>metadata</key><dict><key>textureFileName</key><string>" + texture +
           "</string></dict></dict></plist>";
}

std::string entry(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
}

class DrawingTest : public EngineTest {
protected:
    // Four different colours make any flip, turn or mix-up of the picture visible.
    DrawingTest() { player.writeAsset("flag.png", paint({"RG", "BW"})); }

    template <class T>
    T* place(std::shared_ptr<T> node, Vec2 at = {0, 0}) {
        return scene().add(std::move(node), at, anchor::bottomLeft);
    }
    Rows seen(int width, int height) { return corner(player.screenshot(), width, height); }
};

TEST_F(DrawingTest, SpritesAreUprightCrispTintedAndTurnClockwise) {
    // The position 0.3 has to land on whole pixels, or the colours would blend and read as '?'.
    place(Sprite::create("flag.png"), {0.3f, 0});
    // Turned about its bottom left corner, the picture comes to lie below y = 2, in columns 2 and
    // 3, with B and R on top and W and G beneath.
    place(Sprite::create("flag.png"), {2, 2})->setRotation(90);
    // The tint multiplies, so red and white come out red while green and blue turn black.
    place(Sprite::create("flag.png"), {4, 0})->setColor({255, 0, 0});
    EXPECT_EQ(seen(6, 2), (Rows{"RGBRR.", "BWWG.R"}));
}

TEST_F(DrawingTest, OpacityCascadesOnlyWhereItIsSwitchedOn) {
    for (const bool cascades : {false, true}) {
        // The two parents stand side by side: the first leaves its child fully red, the second
        // dims it to 128.
        Node* parent = place(std::make_shared<Node>(), {cascades ? 1 : 0, 0});
        parent->setOpacity(128);
        parent->setCascadeOpacityEnabled(cascades);
        parent->addChild(std::make_shared<LayerColor>(Color{255, 0, 0}, Size{1, 1}));
    }
    EXPECT_EQ(seen(2, 1), Rows{"Rr"});
}

TEST_F(DrawingTest, ARotatedAndTrimmedFrameShowsAsItWasDrawn) {
    player.writeAsset("sheet.png", paint({"....", ".WR.", ".WG.", ".RB."}));
    // The size 3 by 2 is that of the upright piece, which takes up 2 by 3 pixels on the sheet. The
    // offset runs from centre to centre: 2 + 0.5 and 2 + 1 put the piece at x 1 to 4 and y 2 to 4
    // of the 4 by 4 source.
    player.writeAsset("sheet.plist", sheetWith(entry("frame", "{{1,1},{3,2}}") + entry("offset", "{0.5,1}") +
                                               entry("sourceSize", "{4,4}") + "<key>rotated</key><true/>"));
    pictures().addSheet("sheet.plist");
    EXPECT_EQ(place(Sprite::create("piece"))->getContentSize(), (Size{4, 4}));
    EXPECT_EQ(seen(4, 4), (Rows{".RGB", ".WWR", "....", "...."}));
}

TEST_F(DrawingTest, ANineSliceKeepsItsCornersAndStretchesCleanly) {
    player.writeAsset("frame.png", paint({"RGGB", "WRRW", "WRRW", "BGGR"}));
    // The corners stay one pixel wide, while the middle grows from 2 to 5 columns and from 2 to 3
    // rows.
    place(NineSlice::create("frame.png", {1, 1, 2, 2}, {7, 5}));
    // With no width there is no room even for the corners, and column 7 must stay empty.
    place(NineSlice::create("frame.png", {1, 1, 2, 2}, {0, 5}), {7, 0});
    EXPECT_EQ(seen(8, 5), (Rows{"RGGGGGB.", "WRRRRRW.", "WRRRRRW.", "WRRRRRW.", "BGGGGGR."}));
}

TEST_F(DrawingTest, StencilsClipByAlphaNestAndEndWithTheirNode) {
    player.writeAsset("mask.png", paint({"WW.W."}));
    const auto stencil = Sprite::create("mask.png");
    stencil->setAnchorPoint(anchor::bottomLeft);
    // The mask lets columns 0, 1 and 3 through. The inner stencil covers columns 1 and 2, so green
    // is left with column 1, where both agree.
    Node* outer = place(std::make_shared<ClippingNode>(stencil, 0.5f));
    outer->addChild(std::make_shared<LayerColor>(Color{255, 0, 0}));
    outer->add(std::make_shared<ClippingNode>(std::make_shared<LayerColor>(Color{}, Size{2, 1}), 0), {1, 0})
        ->addChild(std::make_shared<LayerColor>(Color{0, 255, 0}));
    // Blue also shows in column 4, which the mask blocks, so clipping has ended with the outer
    // node.
    place(std::make_shared<LayerColor>(Color{0, 0, 255}, Size{2, 1}), {3, 0});
    EXPECT_EQ(seen(6, 2), (Rows{"......", "RG.BB."}));
}

TEST_F(DrawingTest, ADisabledButtonShowsItsOwnPictureOrTurnsGrey) {
    player.writeAsset("red.png", paint({"R"}));
    player.writeAsset("blue.png", paint({"B"}));
    // The pictures are given in the order normal, highlighted, disabled. Without a disabled one,
    // the normal picture is shown in grey.
    place(std::make_shared<Button>("red.png"))->setEnabled(false);
    place(std::make_shared<Button>("red.png", "", "blue.png"), {1, 0})->setEnabled(false);
    place(std::make_shared<Button>("red.png", "blue.png"), {2, 0})->setHighlighted(true);
    EXPECT_EQ(seen(3, 1), Rows{"gBB"});
}

TEST_F(DrawingTest, ARenderTextureSavesAnUprightPngInTheNextFrame) {
    Node card;
    card.add(Sprite::create("flag.png"), {0, 0}, anchor::bottomLeft);
    std::string path;
    {
        // The target is gone before the next frame, so the pending save must not depend on it.
        RenderTexture target(3, 3);
        target.draw(card);
        target.saveToFile("card.png", [&](const std::string& written) { path = written; });
        player.expectError("no/such/folder.png");
        // A failed save is logged and its callback is not called.
        target.saveToFile("no/such/folder.png", [](const std::string&) { ADD_FAILURE(); });
    }
    EXPECT_EQ(path, "");
    player.step();
    ASSERT_EQ(path, player.dataFolder() / "card.png");
    const Image saved = Image::load(path);
    EXPECT_EQ(corner(saved, 3, 3), (Rows{"...", "RG.", "BW."}));
    // The letters cannot tell clear from black, so the alpha is checked directly.
    EXPECT_EQ(saved.at(2, 0).a, 0);
}

TEST_F(DrawingTest, QuadsAreBatchedByTextureAndNothingIsDrawnUnderAFullCover) {
    for (int i = 0; i < 100; ++i) {
        place(Sprite::create("flag.png"), {i, i});
        place(NineSlice::create("flag.png", {0, 0, 1, 1}, {9, 9}), {i, i});
    }
    for (const char* text : {"Satu", "Dua"}) place(std::make_shared<Label>(text, "fonts/Loosey Sans.otf", 30));
    // All sprites and slices share one texture and both labels another, which makes two batches
    // although the pieces are added in turns.
    EXPECT_EQ(director().record().getBatches().size(), 2);

    // At alpha 254 the cover still lets something through, so the batches below it must stay. The
    // opaque cover that follows leaves just its own.
    place(std::make_shared<LayerColor>(Color{0, 0, 0, 254}));
    EXPECT_EQ(director().record().getBatches().size(), 3);
    place(std::make_shared<LayerColor>(Color{}));
    EXPECT_EQ(director().record().getBatches().size(), 1);
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsNamedInTheLogAndShowsUpLoudly) {
    player.writeAsset("broken.png", "not a picture");
    player.expectError("broken.png: not a picture");
    player.expectError("gone.png: no such sheet frame or file");
    place(Sprite::create("broken.png"));
    place(Sprite::create("gone.png"), {0, 100});
    EXPECT_EQ(seen(2, 1), Rows{"MM"});
}

TEST_F(DrawingTest, ABrokenSheetIsNamedInTheLogWithItsProblem) {
    const std::string rest = entry("offset", "{0,0}") + entry("sourceSize", "{2,2}");
    const std::pair<std::string, std::string> cases[] = {
        {sheetWith(entry("frame", "{{1,0},{2,2}}") + rest, "flag.png"), "bad.plist: frame piece lies outside"},
        {sheetWith(entry("frame", "{{0,0},{x}}") + rest, "flag.png"),
         "bad.plist: frame piece has no readable \"frame\""},
        {sheetWith("", ""), "bad.plist: the sheet names no texture"},
        {sheetWith("", "gone.png"), "gone.png: no such file"},
    };
    for (const auto& [sheet, error] : cases) {
        player.writeAsset("bad.plist", sheet);
        player.expectError(error);
        pictures().addSheet("bad.plist");
    }
}

TEST_F(DrawingTest, BothPoliciesKeepTheWholeDesignInView) {
    // Both directions share one scale: 2 for the tall window, and 16/15 for the other, as in 768 /
    // 720 and 1024 / 960.
    for (const auto& [window, visible] :
         {std::pair<Size, Size>{{1080, 2400}, {540, 1200}}, {{768, 1024}, {720, 960}}}) {
        player.options.window = window;
        restart();
        EXPECT_EQ(director().getWinSize(), visible);
        // Pixels count down from the top and design units up from the bottom, so pixel row 0 maps
        // to the full visible height.
        EXPECT_EQ(director().pixelToDesign({window.width, 0}), Vec2(visible.width, visible.height));
    }
}

}  // namespace
