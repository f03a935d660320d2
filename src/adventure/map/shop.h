#pragma once

#include <string>
#include <vector>

#include "core/items/cards.h"
#include "framework/node_cb.h"
#include "framework/stage_game.h"
#include "frontend/ui/counters.h"

class HelpScreen;

/// Sells the four cards for coins, and gives coins for a rewarded video. Every shop sells the same.
class Shop final : public StageGame {
public:
    enum Code { Back = 1, VideoWanted = 2, Rewarded = 3 };

    /// One card on sale, centred on its position and named by its title.
    class Item final : public NodeCB {
    public:
        /// With the card's type.
        enum Code { Tapped = 0 };

        explicit Item(PowerUpType id);

        PowerUpType getItemId() const { return id; }
        int getPrice() const;
        std::string getImage() const { return cards::largePicture(id); }
        std::string getDescription() const;
        engine::NodePtr createPicture() const;

    private:
        PowerUpType id;
    };

    /// The offer of free coins. Only its buttons claim touches.
    class VideoDialog final : public NodeCB {
    public:
        enum Code { Closed = 0, Accepted = 1 };

        VideoDialog(float width, float height);
    };

    explicit Shop(int id);

    int getId() const { return id; }
    void onRewarded();
    void onKeyDown(engine::KeyCode key) override;

private:
    void addRoof();
    void addCounters();
    void addItems(PowerUpType type);
    void arrangeItems();
    void refresh();

    void showPurchaseDialog(const Item* card);
    void hidePurchaseDialog();
    void purchase(const Item* card);
    void showVideoDialog();
    void hideVideoDialog();
    void openPowerUps();
    void hidePowerUps();

    int id;
    std::vector<Item*> stock;
    engine::Node* coinGroup = nullptr;
    ui::CoinCounter* coinCounter = nullptr;
    ui::ItemsButton* itemsGroup = nullptr;
    // Each is null unless it is open.
    HelpScreen* powerUpView = nullptr;
    engine::Node* purchaseDialog = nullptr;
    engine::Node* videoDialog = nullptr;
};
