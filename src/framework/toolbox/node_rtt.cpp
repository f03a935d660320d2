/*
 * Chooses in each step how the content shows: directly while it is fully opaque or fully
 * transparent, and in between through a texture drawn anew. From the first update on, just one of
 * the holder and the sprite is visible.
 */
#include "framework/toolbox/node_rtt.h"

using namespace engine;

std::shared_ptr<NodeRTT> NodeRTT::create(NodePtr wrapped, int width, int height) {
    return std::make_shared<NodeRTT>(std::move(wrapped), width, height);
}

NodeRTT::NodeRTT(NodePtr wrapped, int width, int height) : renderTexture(width, height) {
    // The content stands in the middle of the texture, and the holder brings it back to this node's origin.
    const Vec2 half(width / 2, height / 2);
    holder = add(std::make_shared<Node>(), -half);
    holder->setVisible(false);
    content = holder->add(std::move(wrapped), half);

    displaySprite = add(std::make_shared<Sprite>(SpriteFrame::whole(renderTexture.getTexture())));
    displaySprite->setFlippedY(true);
    setCascadeOpacityEnabled(true);
}

void NodeRTT::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void NodeRTT::onExit() {
    Node::onExit();
    unscheduleUpdate();
}

void NodeRTT::pause() {
    Node::pause();
    content->pause();
}

void NodeRTT::resume() {
    Node::resume();
    content->resume();
}

void NodeRTT::update(float /*dt*/) {
    const bool flat = getDisplayedOpacity() > 0 && getDisplayedOpacity() < 255;
    displaySprite->setVisible(flat);
    holder->setVisible(!flat);
    // Off while flat, so this node's opacity does not reach the content in the texture; the sprite
    // alone then carries the fade, once.
    holder->setCascadeOpacityEnabled(!flat);
    if (flat) renderTexture.draw(*content);
}
