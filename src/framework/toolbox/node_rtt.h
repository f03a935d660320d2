#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "engine/scene/sprite.h"

/// Fades its content as one picture, so that overlapping parts do not show through each other. While it is partly
/// transparent it draws the content into a texture, which cuts it to the given size around the origin.
class NodeRTT : public engine::Node {
public:
    static std::shared_ptr<NodeRTT> create(engine::NodePtr wrapped, int width, int height);

    NodeRTT(engine::NodePtr wrapped, int width, int height);

    void onEnter() override;
    void onExit() override;
    void pause() override;
    void resume() override;
    void update(float dt) override;

private:
    engine::RenderTexture renderTexture;
    engine::Node* holder = nullptr;
    engine::Node* content = nullptr;
    engine::Sprite* displaySprite = nullptr;
};
