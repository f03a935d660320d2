/*
 * Turns each stop of a gallery tour into layout checks and, on request, a picture. `shoot` passes
 * the visible labels to `expectToFit`, then saves a screenshot where `pathFor` says; `keep` copies
 * an existing picture to the same place. The window size is the test parameter, and `nameOf` uses
 * it for both the folder and the test name.
 */
#include "gallery/gallery.h"

#include <cstdlib>
#include <optional>

#include "engine/ui/button.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The casts drop the decimals that `std::to_string` would print for a float: 540 by 960 becomes
// "540x960".
std::string nameOf(Size window) {
    return std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
}

/// Nothing when no pictures are wanted.
std::optional<fs::path> pathFor(Size window, const std::string& name) {
    const char* root = std::getenv("GIMO_GALLERY");
    if (!root) return std::nullopt;
    const auto folder = fs::path(root) / nameOf(window);
    fs::create_directories(folder);
    return folder / (name + ".png");
}

void expectToFit(const Label& label) {
    SCOPED_TRACE(label.getString());
    EXPECT_FALSE(label.hasMissingGlyph());
    EXPECT_LE(label.getTextSize().height, label.getContentSize().height);
    const Rect box = label.getWorldBoundingBox();
    // The cast gives null for a label outside a button, which then only has to fit the window.
    if (const auto* button = dynamic_cast<const Button*>(label.getParent())) {
        EXPECT_LE(box.width, button->getWorldBoundingBox().width);
    }
    EXPECT_LE(box.width, director().getWinSize().width);
}

}  // namespace

void Gallery::shoot(const std::string& name) {
    SCOPED_TRACE(name);
    for (const Node* node : player.visibleNodes()) {
        if (const auto* label = dynamic_cast<const Label*>(node)) expectToFit(*label);
    }
    if (const auto path = pathFor(GetParam(), name)) player.saveScreenshot(*path);
}

void Gallery::keep(const fs::path& picture, const std::string& name) {
    // A failed ASSERT returns from here, so a missing picture is never copied.
    ASSERT_TRUE(fs::exists(picture)) << name;
    if (const auto path = pathFor(GetParam(), name))
        fs::copy_file(picture, *path, fs::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Windows, Gallery, testing::Values(Size{540, 960}, Size{1080, 2400}, Size{768, 1024}),
                         [](const auto& info) { return nameOf(info.param); });
