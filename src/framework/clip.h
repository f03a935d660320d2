#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/sprite.h"

/// One picture of a `Clip`.
struct Frame {
    explicit Frame(std::shared_ptr<engine::Sprite> picture);

    int width;
    int height;
    std::shared_ptr<engine::Sprite> sprite;
};

/// A flip-book: it shows one frame at a time and steps through a sequence of frame indices, once or in a loop.
/// Indices that name no frame are skipped.
class Clip : public engine::Node {
public:
    enum ClipStateType {
        FrameShown = 0,    ///< With the frame's index.
        SequenceEnded = 1  ///< With -1, as soon as the time of the last entry begins.
    };
    using Listener = std::function<void(ClipStateType state, int index)>;

    /// Cuts an untrimmed sheet into cells, row by row from the top. A cell without width or height gives no frames.
    Clip(const engine::Sprite& sheet, int cellWidth, int cellHeight);
    explicit Clip(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);

    int getFramesCount() const { return static_cast<int>(frames.size()); }
    void setFPS(int value) { fps = value; }
    /// Turning it on again takes effect when the clip next gets a parent.
    void setAutoUpdate(bool value);
    void setListener(Listener value) { listener = std::move(value); }

    void playFrames(std::vector<int> indices, bool looped);
    void playFrames(const int* indices, int count, bool looped);
    /// `last` included.
    void playFrames(int first, int last, bool looped);
    void playAllFrames(bool looped) { playFrames(0, getFramesCount() - 1, looped); }
    void singleFrame(int index);

    void setParent(engine::Node* value) override;
    void update(float dt) override;
    void updateClip(float dt);
    /// Brings the current frame on screen.
    void setDraw();

private:
    Frame* frameAt(int index);
    void choose(int index);
    void endSequence();
    void report(ClipStateType state, int index);

    std::vector<Frame> frames;
    std::vector<int> sequence;
    Frame* currentFrame = nullptr;
    Frame* drawnFrame = nullptr;
    int currentIndex = 0;
    int lastReported = -1;
    int fps = 30;
    float elapsed = 0;
    bool loop = false;
    bool autoUpdate = true;
    Listener listener;
};
