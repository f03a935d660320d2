/*
 * Cuts a sheet into cells, plays them as a clip and checks which frame is shown and what the
 * listener hears. The fixture steps the clip by hand with chosen times, so no scene is needed
 * except in the last test, where the scene drives the updates. Reports are collected as frame
 * numbers, with -1 for the end of a sequence.
 */
#include "framework/clip.h"

#include "engine/render/texture.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int ended = -1;

/// Three cells of 32 by 16 across and two down, somewhere inside a texture.
SpriteFrame sheet(bool rotated = false) {
    auto frame = SpriteFrame::cut(std::make_shared<Texture>(256, 256, Texture::Format::Rgba), {10, 20, 100, 32});
    frame.rotated = rotated;
    return frame;
}

const Sprite& shown(const Clip& clip) {
    // A clip shows one frame at a time as its single child. The cast throws if that child is not a
    // sprite.
    EXPECT_EQ(clip.getChildren().size(), 1u);
    return dynamic_cast<const Sprite&>(*clip.getChildren().at(0));
}

class ClipTest : public EngineTest {
protected:
    ClipTest() {
        // A frame lasts 0.125 seconds, which binary fractions hold exactly, so the steps in the
        // tests add up without rounding.
        clip->setFPS(8);
        clip->setListener([this](Clip::ClipStateType state, int index) {
            EXPECT_EQ(state == Clip::SequenceEnded, index == ended);
            reports.push_back(index);
        });
    }

    void advance(std::initializer_list<float> steps) {
        for (const float dt : steps) clip->updateClip(dt);
    }

    std::shared_ptr<Clip> clip = std::make_shared<Clip>(Sprite(sheet()), 32, 16);
    std::vector<int> reports;
};

TEST_F(ClipTest, ASheetIsCutRowByRowEvenWhenItIsStoredOnItsSide) {
    EXPECT_EQ(clip->getFramesCount(), 6);
    clip->singleFrame(5);
    advance({0, 0});
    EXPECT_THAT(reports, ElementsAre(5, ended));
    // Frame 5 is the third cell of the second row: 10 + 2 * 32 = 74 and 20 + 16 = 36.
    EXPECT_EQ(shown(*clip).getSpriteFrame().rect, (Rect{74, 36, 32, 16}));

    Clip turned(Sprite(sheet(true)), 32, 16);
    turned.playFrames(2, 2, true);
    turned.updateClip(0);
    // On its side the sheet is 32 wide and 100 high. Frame 2 lies 64 along it, so y is 20 + 64 =
    // 84, and the first row is at the far side, so x is 10 + 32 - 16 = 26. The sprite is turned
    // back by 90 degrees to stand upright.
    EXPECT_EQ(shown(turned).getSpriteFrame().rect, (Rect{26, 84, 16, 32}));
    EXPECT_EQ(shown(turned).getRotation(), -90);
}

TEST_F(ClipTest, ACellThatIsEmptyOrTooLargeGivesNoFrames) {
    // A size of 0 would divide by zero, and a height of 33 does not fit the sheet's 32.
    for (const auto& [width, height] : {std::pair{0, 16}, {32, 0}, {32, 33}}) {
        Clip empty(Sprite(sheet()), width, height);
        empty.updateClip(1);
        empty.updateClip(1);
        EXPECT_EQ(empty.getFramesCount(), 0);
        EXPECT_TRUE(empty.getChildren().empty());
    }
}

TEST_F(ClipTest, ALoopWrapsAndSkipsWhatIsNoFrame) {
    // There is no frame 9, so the loop is 0, 2, 3. The step of 0.03125 stays within a frame and
    // reports nothing. The last step is 42 frames, fourteen whole rounds, and ends on the frame
    // already shown.
    const int indices[] = {0, 9, 2, 3};
    clip->playFrames(indices, 4, true);
    advance({0.0625f, 0.125f, 0.125f, 0.03125f, 0.125f, 0.125f, 5.25f});
    EXPECT_THAT(reports, ElementsAre(0, 2, 3, 0, 2));
}

TEST_F(ClipTest, ASequencePlayedOnceEndsAsItsLastFrameBegins) {
    clip->playFrames(2, 5, false);
    // When frame 5 is due the listener hears the end instead, and frame 4 stays in view, at 10 +
    // 32 = 42.
    advance({0, 0.125f, 0.125f, 0.125f});
    EXPECT_THAT(reports, ElementsAre(2, 3, 4, ended));
    EXPECT_EQ(shown(*clip).getSpriteFrame().rect.x, 42);

    // A range that runs backwards shows a cell of the third column, at 10 + 64 = 74, and reports
    // nothing.
    clip->playFrames(5, 2, true);
    advance({1, 1});
    EXPECT_EQ(shown(*clip).getSpriteFrame().rect.x, 74);
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(ClipTest, OnceStoppedItRunsAgainOnlyWithANewParent) {
    const std::vector sprites{std::make_shared<Sprite>(sheet()), std::make_shared<Sprite>(sheet())};
    clip = std::make_shared<Clip>(sprites);
    clip->setFPS(1);
    scene().add(clip)->playAllFrames(true);
    player.step();
    // Switching updates off and on again does not set the clip going, so a full frame time later
    // the first sprite is still shown. Adding it to a parent again does.
    clip->setAutoUpdate(false);
    clip->setAutoUpdate(true);
    player.wait(1);
    EXPECT_EQ(&shown(*clip), sprites[0].get());

    clip->removeFromParent();
    scene().addChild(clip);
    player.wait(1);
    EXPECT_EQ(&shown(*clip), sprites[1].get());
}

}  // namespace
