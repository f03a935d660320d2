#include "gallery/gallery.h"

#include <cstdlib>

#include "engine/ui/button.h"

using namespace engine;

namespace {

std::string nameOf(Size window) {
    return std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
}

void expectToFit(const Label& label) {
    SCOPED_TRACE(label.getString());
    EXPECT_FALSE(label.hasMissingGlyph());
    EXPECT_LE(label.getTextSize().height, label.getContentSize().height);
    const Rect box = label.getWorldBoundingBox();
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
    if (const char* root = std::getenv("GIMO_GALLERY")) {
        const auto folder = std::filesystem::path(root) / nameOf(GetParam());
        std::filesystem::create_directories(folder);
        player.saveScreenshot(folder / (name + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Gallery, testing::Values(Size{540, 960}, Size{1080, 2400}, Size{768, 1024}),
                         [](const auto& info) { return nameOf(info.param); });
