/*
 * Checks the layout of text by its measured width and line count, and its drawing by the lit
 * pixels of screenshots. Most expectations compare one label with another, or one shot with an
 * earlier one, so they need few exact metrics of the font. All labels but the deliberately large
 * and the broken ones share one font at size 32.
 */
#include "engine/text/label.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

std::shared_ptr<Label> label(const std::string& text) {
    return std::make_shared<Label>(text, "fonts/Loosey Sans.otf", 32);
}

float widthOf(const std::string& text) {
    return label(text)->getContentSize().width;
}

/// The box around the lit pixels, with y upwards.
Rect inkOf(const Image& image) {
    // The box starts inside out, so the first lit pixel sets both corners. Image rows count from
    // the top, hence the mirrored row index. Pixels below half brightness are skipped, which keeps
    // soft edges from widening the box, and the + 1 makes the upper corner lie just past the last
    // pixel.
    Vec2 low{image.width, image.height}, high{0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, image.height - 1 - y).r < 128) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

using LabelTest = EngineTest;

TEST_F(LabelTest, ShapesUtf8WithKerning) {
    // Both texts have the same letters and so the same plain advances. They differ in how often A
    // and V meet, five times against once, so the first is narrower only if kerning is applied.
    EXPECT_LT(widthOf("AVAVAV"), widthOf("AAAVVV") - 3);
    EXPECT_EQ(widthOf("é"), widthOf("e"));
    EXPECT_GT(widthOf("Nilai : "), widthOf("Nilai :"));
    EXPECT_FALSE(label("café °C")->hasMissingGlyph());
    EXPECT_TRUE(label("猫")->hasMissingGlyph());
    EXPECT_TRUE(label("\xff")->hasMissingGlyph());
}

TEST_F(LabelTest, WrapsAtBlanksAndBreaksOnlyAWordThatCannotFit) {
    const float twoWords = widthOf("satu satu");
    // A size of 0 means no limit in that direction. An empty line counts, a height of 40 leaves
    // room for one line, and a width of 1 still takes one letter per line, so the wrapping makes
    // progress.
    const std::tuple<std::string, Size, int> cases[] = {
        {"satu satu satu", {twoWords, 0}, 2},
        {"satu satu satu", {twoWords - 2, 0}, 3},
        {"satu\n\nsatu", {0, 0}, 3},
        {"satusatusatu", {twoWords, 0}, 2},
        {"satusatusatu", {twoWords, 40}, 1},
        {"ab", {1, 0}, 2},
        {"", {twoWords, 0}, 0},
    };
    for (const auto& [text, box, lines] : cases) {
        const auto wrapped = label(text);
        wrapped->setDimensions(box.width, box.height);
        EXPECT_EQ(wrapped->getLineCount(), lines) << text << " in " << box.width;
    }
}

TEST_F(LabelTest, AlignsInItsBoxAndGrowsByItsOutline) {
    Label* text = scene().add(label("H"), {100, 100}, anchor::bottomLeft);
    // The box reaches from (100, 100) to (300, 300), and these are the edges the letter is
    // compared with. The tolerances allow for the space around the glyph.
    text->setDimensions(200, 200);
    const Rect topLeft = inkOf(player.screenshot());
    EXPECT_NEAR(topLeft.left(), 100, 5);
    EXPECT_NEAR(topLeft.top(), 300, 10);

    text->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    const Rect bottomRight = inkOf(player.screenshot());
    EXPECT_NEAR(bottomRight.right(), 300, 5);
    EXPECT_NEAR(bottomRight.bottom(), 100, 10);

    text->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    text->enableOutline({}, 3);
    const Rect outlined = inkOf(player.screenshot());
    EXPECT_NEAR(outlined.center().x, 200, 1.5);
    EXPECT_NEAR(outlined.center().y, 200, 1.5);
    // An outline of 3 adds its width on both sides, 6 in all.
    EXPECT_NEAR(outlined.width, topLeft.width + 6, 1);
}

TEST_F(LabelTest, StaysSharpInALargeWindow) {
    // The window option takes effect with the restart, so it has to be set first.
    player.options.window = {1620, 2880};
    restart();
    scene().add(label("I"), {100, 100});
    const Image shot = player.screenshot();
    // Rows count from the top, so this row is 300 pixels above the lower edge. That is height 100
    // in the scene, three times enlarged, and it cuts through the stem of the letter.
    const int row = shot.height - 300;
    int blurred = 0, solid = 0;
    for (int x = 0; x < shot.width; ++x) {
        const int level = shot.at(x, row).r;
        blurred += level > 0 && level < 255;
        solid += level == 255;
    }
    // Each side of the stem may have one partly lit pixel. A glyph drawn small and stretched would
    // have more.
    EXPECT_LE(blurred, 2);
    EXPECT_GE(solid, 5);
}

TEST_F(LabelTest, TextOutlivesTheAtlasPageThatItWasMadeOn) {
    scene().add(label("H"), {100, 100});
    const Rect before = inkOf(player.screenshot());
    // Twenty large sizes with eight letters each need many new glyph images. The labels are fully
    // transparent, so the shot still shows just the first one, which must not have changed.
    for (int size = 200; size < 220; ++size) {
        scene().add(std::make_shared<Label>("ABCDEFGH", "fonts/Loosey Sans.otf", size))->setTextColor({0, 0, 0, 0});
    }
    EXPECT_EQ(inkOf(player.screenshot()), before);
}

TEST_F(LabelTest, AMissingOrBrokenFontIsNamedInTheLog) {
    player.writeAsset("broken.otf", "not a font");
    player.expectError("broken.otf: not a TrueType or OpenType font");
    player.expectError("gone.otf: no such file");
    for (const char* file : {"broken.otf", "gone.otf"}) scene().addChild(std::make_shared<Label>("Halo", file, 32));
    // Both labels stay in the scene while a frame is recorded, so drawing has to cope with a font
    // that did not load.
    director().record();
}

}  // namespace
