/*
 * Steps through a list of frame indices by elapsed time and keeps the matching sprite as a child.
 * The play methods only store a sequence; updateClip finds the entry that is due, choose makes it
 * current and reports it, and setDraw swaps the child. The current and drawn frames are pointers
 * into `frames`, so that vector must not change once it is built.
 */
#include "framework/clip.h"

#include <cmath>

using namespace engine;

namespace {

/// `cell` is measured from the top left of the upright sheet.
std::shared_ptr<Sprite> cutCell(const SpriteFrame& sheet, Rect cell) {
    // A rotated sheet lies a quarter turn clockwise in the texture, while its rect keeps the
    // upright size. At a height of 200, a 40 x 50 cell at (30, 10) is found at (140, 30) as 50 x
    // 40.
    if (sheet.rotated) cell = {sheet.rect.height - cell.y - cell.height, cell.x, cell.height, cell.width};
    cell.x += sheet.rect.x;
    cell.y += sheet.rect.y;
    auto sprite = std::make_shared<Sprite>(SpriteFrame::cut(sheet.texture, cell, sheet.name));
    if (sheet.rotated) sprite->setRotation(-90);
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> cutSheet(const Sprite& sheet, float width, float height) {
    std::vector<std::shared_ptr<Sprite>> cells;
    // Without a positive step the loops below would not end.
    if (width <= 0 || height <= 0) return cells;
    // Only whole cells are cut: a width of 100 with cells of 30 gives three, and the last 10 are
    // left out.
    for (float y = 0; y + height <= sheet.getContentSize().height; y += height) {
        for (float x = 0; x + width <= sheet.getContentSize().width; x += width) {
            cells.push_back(cutCell(sheet.getSpriteFrame(), {x, y, width, height}));
        }
    }
    return cells;
}

}  // namespace

// Members are initialised in declared order, with the sprite last, so both sizes are read before
// the picture is moved away.
Frame::Frame(std::shared_ptr<Sprite> picture)
    : width(static_cast<int>(picture->getContentSize().width)),
      height(static_cast<int>(picture->getContentSize().height)),
      sprite(std::move(picture)) {}

Clip::Clip(const Sprite& sheet, int cellWidth, int cellHeight) : Clip(cutSheet(sheet, cellWidth, cellHeight)) {
    setContentSize({static_cast<float>(cellWidth), static_cast<float>(cellHeight)});
}

Clip::Clip(const std::vector<std::shared_ptr<Sprite>>& sprites) : frames(sprites.begin(), sprites.end()) {
    singleFrame(0);
    setName("clip");
}

void Clip::setAutoUpdate(bool value) {
    autoUpdate = value;
    if (!value) unscheduleUpdate();
}

void Clip::playFrames(std::vector<int> indices, bool looped) {
    sequence = std::move(indices);
    elapsed = 0;
    loop = looped;
}

void Clip::playFrames(const int* indices, int count, bool looped) {
    playFrames(std::vector<int>(indices, indices + count), looped);
}

void Clip::playFrames(int first, int last, bool looped) {
    std::vector<int> indices;
    for (int index = first; index <= last; ++index) indices.push_back(index);
    playFrames(std::move(indices), looped);
}

// The index is reported at once, but the picture follows later: the next updateClip ends this
// one-entry sequence, and the one after that draws it.
void Clip::singleFrame(int index) {
    sequence = {index};
    loop = false;
    currentIndex = index;
    report(FrameShown, index);
}

void Clip::setParent(Node* value) {
    Node::setParent(value);
    if (value) scheduleUpdate();
}

void Clip::update(float dt) {
    if (autoUpdate) updateClip(dt);
}

void Clip::updateClip(float dt) {
    if (sequence.empty()) return setDraw();

    elapsed += dt;
    const auto length = static_cast<float>(sequence.size());
    // A function and not a value, because wrapping changes `elapsed` between its uses.
    const auto entry = [this] { return std::trunc(elapsed * fps); };
    // Four entries at 10 frames a second end a single run at 0.3 s, when the last entry begins. A
    // loop shows that entry until 0.4 s, and 0.45 then wraps to 0.05.
    if (entry() >= length - 1) {
        if (!loop) return endSequence();
        if (fps > 0) elapsed = std::fmod(elapsed, length / fps);
    }
    if (entry() >= 0 && entry() < length) choose(sequence[static_cast<std::size_t>(entry())]);
    setDraw();
}

void Clip::setDraw() {
    // Also covers the start, when both are null and there is nothing to add.
    if (drawnFrame == currentFrame) return;
    if (drawnFrame) removeChild(drawnFrame->sprite.get());
    addChild(currentFrame->sprite);
    drawnFrame = currentFrame;
}

Frame* Clip::frameAt(int index) {
    return index >= 0 && index < getFramesCount() ? &frames[index] : nullptr;
}

void Clip::choose(int index) {
    Frame* frame = frameAt(index);
    if (!frame) return;
    currentFrame = frame;
    currentIndex = index;
    // An entry can last several updates, but its index is reported once.
    if (index != lastReported) report(FrameShown, index);
    lastReported = index;
}

void Clip::endSequence() {
    // updateClip calls this only with a sequence that is not empty, as back() requires.
    if (Frame* last = frameAt(sequence.back())) currentFrame = last;
    // Cleared before the report, so that a listener can start the next sequence from inside the
    // call.
    sequence.clear();
    report(SequenceEnded, -1);
}

void Clip::report(ClipStateType state, int index) {
    // Calls a copy, so a listener can replace itself while it runs.
    if (const Listener hear = listener) hear(state, index);
}
