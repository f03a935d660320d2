/*
 * Draws markers over a shrunken picture of the level by turning map positions into picture
 * positions, with one scale taken from the two heights, so the constructor must set the scale
 * before a marker is placed.
 */
#include "adventure/level/mini_map.h"

#include "adventure/maze/examiner.h"
#include "frontend/ui/basics.h"

using namespace engine;

MiniMap::MiniMap(const std::string& picturePath, Size mapSize) {
    setContentSize(add(Sprite::create(picturePath))->getContentSize());
    scale = mapSize.height / getContentSize().height;
    const auto pointer = Sprite::create("images/hero_pointer.png");
    addChild(pointer, 1);
    heroPointer = pointer.get();
}

void MiniMap::setPointerPosition(Node* pointer, Vec2 mapPosition) const {
    // The children's origin is the picture's centre, not its corner. With a scale of 20 and a
    // picture 320 high, a map y of 3200 becomes 160, less 160, so 0.
    pointer->setPosition(mapPosition / scale - ui::middleOf(*this));
}

void MiniMap::setStartStop(Vec2 start, Vec2 stop) {
    for (const Vec2& end : {start, stop}) setPointerPosition(add(Sprite::create("images/finish_pointer.png")), end);
}

void MiniMap::updatePosition(const Node* heroNode, const std::vector<Examiner*>& examiners) {
    setPointerPosition(heroPointer, heroNode->getPosition());
    std::size_t used = 0;
    for (const Examiner* examiner : examiners) {
        if (examiner->isDisable()) continue;
        if (used == pointerPool.size()) pointerPool.push_back(add(Sprite::create("images/examiner_pointer.png")));
        setPointerPosition(pointerPool[used++], examiner->getPosition());
    }
    // Pointers are handed out afresh on each call, so those left over from a longer list must be
    // hidden here.
    for (std::size_t i = 0; i < pointerPool.size(); ++i) pointerPool[i]->setVisible(i < used);
}
