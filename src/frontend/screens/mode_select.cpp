/*
 * Shows the game modes as a column of picture cards in a balloon and reports the chosen one.
 * addMode stores the mode as the card's tag; a click sends that tag through the card's callback,
 * and from there it goes out with Chosen. The balloon's height depends on the number of cards, so
 * the order in the constructor matters: create the balloon empty, add the cards, let
 * arrangeEntries place them, then size the balloon and set the title by its top.
 */
#include "frontend/screens/mode_select.h"

#include "core/save/g_data.h"
#include "engine/scene/clipping_node.h"
#include "framework/inv_button.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"

using namespace engine;

namespace {

constexpr float cardHeight = 165;
// Exceeds the card height by 7, which is the gap between two cards.
constexpr float cardPitch = 172;

std::shared_ptr<NineSlice> cardShape(Size size) {
    return NineSlice::create("images/ms_entry_bg.png", {20, 20, 4, 4}, size);
}

/// A plain corner for the caption to stand on. It is no part of the picture, which zooms, and which a wide window
/// crops.
void addTab(Node& window, const Rect& caption) {
    // After the shift of 14 and 2 the tab runs 46 past the caption on the right and 58 below it.
    // The window clips what sticks out, so those rims do not show.
    constexpr float overhang = 60;
    window.add(ui::card({caption.width + overhang, caption.height + overhang}),
               {caption.left() - 14, caption.top() + 2}, anchor::topLeft);
}

}  // namespace

ModeSelectentry::ModeSelectentry(const std::string& caption, const std::string& pictureFile, float width) {
    setContentSize({width, cardHeight});
    addChild(cardShape(getContentSize()));
    Node* window = pictureFile.empty() ? nullptr : addPicture(pictureFile);
    Label* text = add(ui::label(caption, 30, palette::coral), {width / 2 - 16, 25 - cardHeight / 2}, anchor::right);
    text->enableOutline(palette::black, 2);
    // The tab needs the finished caption's box, so it comes last; it still lies behind the text
    // because its window was added before the caption.
    if (window) addTab(*window, text->getBoundingBox());

    add(InvButton::create(getContentSize()))->setListener([this](int code) {
        switch (code) {
        case InvButton::Pressed: return zoomPicture(1.2f);
        case InvButton::Released: return zoomPicture(1);
        case InvButton::Clicked: return call(Clicked, getTag());
        }
    });
}

Node* ModeSelectentry::addPicture(const std::string& file) {
    const Size card = getContentSize();
    auto* window = add(std::make_shared<ClippingNode>(cardShape({card.width - 12, card.height - 12}), 0.5f));
    picture = window->add(Sprite::create(file));
    // The larger ratio makes the picture cover the card: a 200 x 150 picture on a 400 x 165 card
    // has ratios 2 and 1.1, is scaled by 2, and loses part of its 300 height to the clipping.
    pictureScale =
        std::max(card.width / picture->getContentSize().width, card.height / picture->getContentSize().height);
    picture->setScale(pictureScale);
    return window;
}

void ModeSelectentry::zoomPicture(float factor) {
    // The target is based on the fitting scale and not on the current one, so quick presses cannot
    // add up and a factor of 1 returns to the exact fit.
    if (picture) picture->runAction(action::easeOut(action::scaleTo(0.5f, pictureScale * factor), 2));
}

ModeSelect::ModeSelect() {
    addBackground(Sprite::create("images/intro_bg.jpg"), true, false);
    addOverlay(std::make_shared<ui::TopBar>([this] {
        onKeyDown(KeyCode::Back);
    }))->addCoins(GData::getInstance()->getTotalCoins());

    balloon = add(ui::balloon({}), {24, 120}, anchor::bottomLeft);
    Label* title = add(ui::label("Pilih Mode", 32));
    add(Sprite::create("q1_big.png"), {30, 0}, anchor::bottomLeft);

    const float cardWidth = getWidth() - 88;
    addMode(std::make_shared<ModeSelectentry>("Petualangan", "images/adv.png", cardWidth), Adventure);
    addMode(std::make_shared<ModeSelectentry>("Duel", "images/vs.png", cardWidth), Duels);
    addMode(std::make_shared<ModeSelectentry>("Ruang Humor", "images/humor.png", cardWidth), Humor);
    addMode(std::make_shared<ModeSelectentry>("Turnamen", "images/turnament.png", cardWidth), Tournament);
    balloon->setContentSize({getWidth() - 48, arrangeEntries() + 90});
    title->setPosition({getWidth() / 2, balloon->getBoundingBox().top() - 36});

    // The owner can set its callback only once the constructor has returned, so this report has to
    // wait.
    delayer.addDelay(0.5f, [this] { call(UploadScores); });
}

void ModeSelect::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back) return;
    ui::playSound("button2");
    call(Back, 0);
}

void ModeSelect::addMode(std::shared_ptr<ModeSelectentry> entry, int tag) {
    entry->setTag(tag);
    entry->setCallback([this](Node*, int code, int mode) {
        if (code != ModeSelectentry::Clicked) return;
        ui::playSound("button1");
        call(Chosen, mode);
    });
    entries.push_back(add(std::move(entry), {getWidth() / 2, 0}));
}

float ModeSelect::arrangeEntries() {
    float height = 0;
    // Runs from the last mode to the first because y grows upwards. With four cards the last
    // stands at 240 and the first at 756; the result is 4 * 172 = 688, which makes the balloon 778
    // high.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, height += cardPitch) {
        (*entry)->setPositionY(240 + height);
    }
    return height;
}
