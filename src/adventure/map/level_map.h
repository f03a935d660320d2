#pragma once

#include <optional>
#include <vector>

#include "engine/scene/tile_map.h"
#include "engine/ui/button.h"
#include "framework/stage_game.h"

class HelpScreen;

/// The home of the adventure: a tall map that the finger scrolls, with a button for each level and shop.
class LevelMap final : public StageGame {
public:
    /// Each comes with its number: the level's, the shop's, or the adventure's total score.
    enum Code { Back = 1, LevelChosen = 2, ShopChosen = 3, Leaderboard = 5 };

    /// The button of one level, centred on its position.
    class Icon final : public engine::Node {
    public:
        Icon(int level, std::function<void()> click);

        int getLevel() const { return button->getTag(); }
        void setLock();

    private:
        engine::Button* button;
        engine::Node* number;
    };

    LevelMap();

    /// Throws `engine::AssetError` when the map's file is missing or unusable.
    void build();

    void update(float dt) override;
    void onKeyDown(engine::KeyCode key) override;

private:
    void loadTMX();
    void addControls();
    void startLevel(int level);
    void enterShop(int shop) { call(ShopChosen, shop); }
    void onDrag(engine::Vec2 delta);
    void cancelPresses();
    void moveMap(float dy);
    void hop(float dt);
    void openPowerUps();
    void hidePowerUps();

    /// Where the last map of this launch was left.
    static inline std::optional<float> scrollY;

    /// The markers are its children, so they scroll with it.
    engine::TileMap* map = nullptr;
    std::vector<Icon*> icons;
    float lastPosition = 0;
    float velocity = 0;
    bool dragging = false;
    float dragDistance = 0;
    /// A fling is under way, or was when the finger came down.
    bool rolling = false;
    HelpScreen* powerUpView = nullptr;
    engine::Node* heroMarker = nullptr;
    engine::Vec2 heroHome{0, 0};
    float bounceTimer = 0.4f;
};
