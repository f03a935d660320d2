/*
 * Runs a shop screen: tapping a card opens a dialog, confirming it trades coins for a card in the
 * pocket, and refresh() brings both counters up to date. GData holds the coins and Pocket the
 * cards; the screen keeps no copy of either beyond what the counters display. The video offer only
 * passes the wish to the owner, and the coins are paid in onRewarded(). The panels are tracked by
 * pointers that are null when closed, which keeps a second dialog of the same kind from opening
 * and tells the Back key what to close.
 */
#include "adventure/map/shop.h"

#include <array>
#include <utility>

#include "core/items/pocket.h"
#include "core/save/g_data.h"
#include "core/save/settings.h"
#include "engine/render/pictures.h"
#include "framework/event_tracker.h"
#include "framework/util.h"
#include "frontend/panels/dialog.h"
#include "frontend/panels/help_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"

using namespace engine;

namespace {

const Vec2 coinGroupHome{4, 60};

// A function, unlike the coins' home, because it depends on the stage width, which is read at each
// call.
Vec2 itemsGroupHome() {
    return {StageGame::getWidth() - 30, 40};
}

/// Shows what stands in the way of a purchase.
void jolt(Node* group, Vec2 home) {
    // Returns to the fixed home, not by an equal step down, so a jolt that interrupts another
    // cannot leave the group out of place.
    group->runAction(action::sequence({action::moveBy(0.1f, {0, 30}), action::moveTo(0.1f, home)}));
}

}  // namespace

Shop::Item::Item(PowerUpType id) : id(id) {
    // The purchase dialog takes its title from this name.
    setName(cards::name(id));
    Button* button = add(ui::button("images/shop_item_btn.png", [this] { call(Tapped, getItemId()); }));
    button->setCapInsets({24, 24, 4, 4});
    button->setContentSize({148, 190});
    setContentSize(button->getContentSize());
    add(createPicture(), {0, -20}, anchor::bottom);
    add(std::make_shared<ui::CoinCounter>(getPrice()), {-64, -32}, anchor::topLeft);
}

int Shop::Item::getPrice() const {
    static constexpr std::array prices{10, 25, 5, 7};
    // The price is found by distance from PassQuestion, which costs 10; the next value costs 25.
    // The types must therefore stay consecutive and in the order of this table.
    return prices[id - PassQuestion];
}

std::string Shop::Item::getDescription() const {
    return id == AskFriend ? "Panggil teman untuk membantu menjawab" : cards::description(id);
}

// Makes a new node on each call, since the card on the shelf and the purchase dialog each need
// their own.
NodePtr Shop::Item::createPicture() const {
    return ui::cardPicture(getImage(), id == AskFriend ? cast::head(cast::gimo) : "");
}

Shop::VideoDialog::VideoDialog(float width, float height) {
    setContentSize({width, height});
    addChild(ui::wallpaper(getContentSize()));
    auto* frame = ui::DialogFrame::addTo(*this, "Bonus Koin", [this] { call(Closed, 0); });
    const Vec2 middle = ui::middleOf(*frame);
    frame->add(ui::paragraph("Tonton Iklan untuk dapatkan koin?", 32, palette::black, {280, 0}), middle + Vec2{0, 120});
    frame->add(Sprite::create("images/video_btn.png"), middle);
    frame->add(std::make_shared<ui::CoinCounter>(Settings::numCoinsReward), middle - Vec2{0, 80});
    add(ui::captionedButton(ui::Tone::Green, "Oke", [this] { call(Accepted, 0); }, {.width = 200, .hasGreyTwin = true}),
        frame->getButtonSpot());
}

Shop::Shop(int id) : id(id) {
    addChild(ui::backdrop(palette::cream));
    addRoof();
    addCounters();
    // The cards must all be in stock before arrangeItems(), which places only what it finds there.
    for (const PowerUpType type : cards::all) addItems(type);
    arrangeItems();
    addOverlayChild(std::make_shared<ui::TopBar>(ui::withSound("button2", [this] { call(Back, 0); })));
}

void Shop::addRoof() {
    Node* roof = add(std::make_shared<Node>());
    float x = 0;
    // Cutting the fraction after adding one gives enough stripes of 99 to span the screen: a width
    // of 720 gives 8, or 792 in all.
    for (int i = 0; i < static_cast<int>(getWidth() / 99 + 1); ++i) {
        const char* stripe = i % 2 == 0 ? "images/shop_roof1.png" : "images/shop_roof2.png";
        const Size size{pictures().get(stripe).size.width, 150};
        roof->add(NineSlice::create(stripe, {10, 2, 79, 6}, size), {x, 0}, anchor::topLeft);
        x += size.width;
    }
    // Centres the row by its real width, so what is left over sticks out equally on both sides: 36
    // each for 792 on 720.
    roof->setPosition({(getWidth() - x) / 2, getHeight()});
}

void Shop::addCounters() {
    coinGroup = add(std::make_shared<Node>(), coinGroupHome);
    coinCounter = coinGroup->add(std::make_shared<ui::CoinCounter>(0), {0, 0}, anchor::topLeft);
    if (Settings::rewaredAdsReady) {
        coinGroup->add(ui::plainButton("images/shop_plus.png", ui::withSound("button1", [this] { showVideoDialog(); })),
                       {150, -22});
    }
    const auto open = ui::withSound("button1", [this] { openPowerUps(); });
    itemsGroup = add(std::make_shared<ui::ItemsButton>(open, ui::ItemsButton::WhenEmpty::ShowZero), itemsGroupHome());
    // Needs both counters to exist. It replaces the 0 that the coin counter was made with by the
    // real balance.
    refresh();
}

void Shop::addItems(PowerUpType type) {
    Item* card = stock.emplace_back(add(std::make_shared<Item>(type)));
    card->setCallback([this, card](Node*, int, int) {
        ui::playSound("button1");
        showPurchaseDialog(card);
    });
}

void Shop::arrangeItems() {
    const Vec2 first{(getWidth() - 250) / 2, getHeight() - 350};
    // Two columns, filled row by row: the fourth card, i = 3, lies 250 to the right of the first
    // and 230 below it. The division i / 2 is meant to drop the remainder.
    for (int i = 0; i < std::ssize(stock); ++i) stock[i]->setPosition(first + Vec2{i % 2 * 250, -(i / 2) * 230});
}

void Shop::refresh() {
    coinCounter->setCoins(GData::getInstance()->getTotalCoins());
    itemsGroup->refresh();
}

void Shop::showPurchaseDialog(const Item* card) {
    if (purchaseDialog) return;
    auto* dialog = addOverlay(std::make_shared<Dialog>(getWidth(), getHeight(), card->getName()));
    // The button is set once, when the dialog opens; purchase() looks at the coins and the pocket
    // again.
    dialog->addOK("Beli")->setEnabled(GData::getInstance()->getTotalCoins() >= card->getPrice() &&
                                      !Pocket::getInstance()->isFull());
    dialog->addContent(card->createPicture(), 0, 50);
    dialog->addContent(ui::paragraph(card->getDescription(), 32, palette::black, {350, 0}), 0, -100);
    dialog->setCallback([this, card](Node*, int code, int) {
        ui::playSound(code == Dialog::Confirmed ? "button1" : "button2");
        // The dialog goes before the purchase, so that a jolt or the new counts are not played out
        // behind it. The card belongs to the shop, not to the dialog, so it can still be used
        // afterwards.
        hidePurchaseDialog();
        if (code == Dialog::Confirmed) purchase(card);
    });
    purchaseDialog = dialog;
}

void Shop::hidePurchaseDialog() {
    removeLater(std::exchange(purchaseDialog, nullptr));
}

void Shop::purchase(const Item* card) {
    // Both checks stand before any change, so a refused purchase costs nothing; the group that
    // jolts shows whether coins or room are lacking.
    if (GData::getInstance()->getTotalCoins() < card->getPrice()) return jolt(coinGroup, coinGroupHome);
    if (Pocket::getInstance()->isFull()) return jolt(itemsGroup, itemsGroupHome());
    GData::getInstance()->addTotalCoins(-card->getPrice());
    Pocket::getInstance()->addContent(PowerUp::create(card->getItemId()), true);
    refresh();
}

void Shop::showVideoDialog() {
    if (videoDialog) return;
    auto* offer = addOverlay(std::make_shared<VideoDialog>(getWidth(), getHeight()));
    offer->setCallback([this](Node*, int code, int) {
        ui::playSound(code == VideoDialog::Accepted ? "button1" : "button2");
        hideVideoDialog();
        // Accepting pays nothing yet; it only asks the owner for the video.
        if (code == VideoDialog::Accepted) call(VideoWanted);
    });
    videoDialog = offer;
}

void Shop::hideVideoDialog() {
    removeLater(std::exchange(videoDialog, nullptr));
}

void Shop::onRewarded() {
    Vanto::EventTracker::getInstance()->trackEvent("rewarded_shop_" + Util::to_string(id));
    // The coins are added before the owner hears of it, so a handler that reads the balance finds
    // the reward included.
    GData::getInstance()->addTotalCoins(Settings::numCoinsReward);
    call(Rewarded);
}

void Shop::openPowerUps() {
    powerUpView = addOverlay(HelpScreen::createViewOnly([this] { hidePowerUps(); }));
}

void Shop::hidePowerUps() {
    ui::playSound("button2");
    removeLater(std::exchange(powerUpView, nullptr));
}

void Shop::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back) return;
    // Closes one layer for each press: the power-up panel first, then the video offer, then the
    // purchase dialog, and only then the shop. The panel's branch returns early because
    // hidePowerUps() plays the sound itself, which would otherwise be heard twice.
    if (powerUpView) {
        if (!powerUpView->onBackPressed()) hidePowerUps();
        return;
    }
    ui::playSound("button2");
    if (videoDialog) {
        hideVideoDialog();
    } else if (purchaseDialog) {
        hidePurchaseDialog();
    } else {
        call(Back, 0);
    }
}
