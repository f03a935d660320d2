#pragma once

#include <utility>
#include <vector>

#include "engine/text/label.h"
#include "framework/node_cb.h"
#include "support/game_test.h"

/// The game, with ways to measure what is on the screen and to try a panel or a widget on a stage of its own.
class FrontEndTest : public GameTest {
protected:
    using Report = std::pair<int, int>;

    /// Puts the node alone on an empty stage.
    template <class T>
    T* stage(std::shared_ptr<T> node, engine::Vec2 at = {0, 0}) {
        const auto scene = std::make_shared<StageGame>();
        scene->add(node, at);
        engine::director().replaceScene(scene);
        engine::director().swapScenes();
        if constexpr (std::derived_from<T, NodeCB>) {
            node->setCallback([this](engine::Node*, int code, int value) { reports.emplace_back(code, value); });
        }
        return node.get();
    }

    /// A callback for the panels that report a bare code.
    std::function<void(int)> noteCode() {
        return [this](int code) { codes.push_back(code); };
    }

    engine::Rect boxOf(const std::string& captionOrPicture) const {
        return player.find(captionOrPicture).getWorldBoundingBox();
    }

    void expectAt(const std::string& captionOrPicture, engine::Vec2 expected,
                  engine::Vec2 anchor = engine::anchor::center) const {
        const engine::Rect box = boxOf(captionOrPicture);
        EXPECT_NEAR(box.x + box.width * anchor.x, expected.x, 0.05) << captionOrPicture;
        EXPECT_NEAR(box.y + box.height * anchor.y, expected.y, 0.05) << captionOrPicture;
    }

    std::vector<Report> reports;
    std::vector<int> codes;
};
