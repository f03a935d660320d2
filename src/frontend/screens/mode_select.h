#pragma once

#include <string>
#include <vector>

#include "framework/node_cb.h"
#include "framework/stage_game.h"

/// The card of one mode, centred on its position. Its picture grows inside the frame while it is pressed.
class ModeSelectentry final : public NodeCB {
public:
    /// `Clicked` comes with the card's tag.
    enum Code { Clicked = 1 };

    /// An empty `pictureFile` gives a card without a picture.
    ModeSelectentry(const std::string& caption, const std::string& pictureFile, float width);

private:
    /// Returns the window that clips it.
    engine::Node* addPicture(const std::string& file);
    void zoomPicture(float factor);

    engine::Node* picture = nullptr;
    float pictureScale = 1;
};

/// Where the player chooses one of the four modes.
class ModeSelect final : public StageGame {
public:
    /// `Chosen` comes with the `Mode`.
    enum Code { Back = 0, Chosen = 1, UploadScores = 5 };
    enum Mode { Adventure = 1, Duels = 2, Humor = 3, Tournament = 4 };

    ModeSelect();

    void onKeyDown(engine::KeyCode key) override;

    void addMode(std::shared_ptr<ModeSelectentry> entry, int tag);
    /// Stacks the cards, the first on top, and returns the height that they take.
    float arrangeEntries();

private:
    std::vector<ModeSelectentry*> entries;
    engine::Node* balloon;
};
