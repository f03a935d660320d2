#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/items/power_up.h"
#include "engine/ui/button.h"

/// The power-up picker: the pocket's cards in a grid, and a detail view of the one that is touched. It changes
/// nothing and never closes itself; its owner uses the chosen card and takes the picker off.
class HelpScreen final : public engine::Node {
public:
    enum Code { Close = 1, Use = 2 };

    class ItemView;

    /// Over the whole window, just for looking at the cards.
    static std::shared_ptr<HelpScreen> createViewOnly(std::function<void()> onClose);

    HelpScreen(float width, float height);

    void setCallback(std::function<void(int)> value) { callback = std::move(value); }
    /// Cards that do not suit this kind of question are refused.
    void setQustionType(int type) { questionType = type; }
    /// Cards of this type can be looked at, but not used.
    void addDisableId(int powerUpType) { disabledTypes.push_back(powerUpType); }
    void setViewOnly() { viewOnly = true; }

    /// The card whose detail view was opened last.
    const std::shared_ptr<PowerUp>& getSelectedPowerUp() const { return selectedPowerUp; }
    /// True when it closed a detail view; otherwise the owner closes the picker.
    bool onBackPressed();

    void showItem(std::shared_ptr<PowerUp> card);
    void hideItem();

private:
    void createItems();

    engine::Node* panel;
    int questionType = -1;
    std::function<void(int)> callback;
    bool viewOnly = false;
    std::shared_ptr<PowerUp> selectedPowerUp;
    /// Null while the grid is shown.
    ItemView* itemView = nullptr;
    engine::Node* gridPage;
    std::vector<int> disabledTypes;
};

/// One card with its description and the button that uses it, centred on its position. It reports the picker's codes.
class HelpScreen::ItemView final : public engine::Node {
public:
    ItemView(std::shared_ptr<PowerUp> powerUp, bool viewOnly, std::function<void(int)> callback, int questionType);

    bool isAllowToBeUsed(int type) const;
    void setQustionType(int type) { questionType = type; }
    void disableUseButton() { useButton->setEnabled(false); }

private:
    void addFriendDetail();

    std::function<void(int)> callback;
    engine::Button* useButton;
    std::shared_ptr<PowerUp> powerUp;
    engine::Node* picture;
    int questionType;
};
