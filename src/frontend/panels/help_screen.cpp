/*
 * Shows the cards in the pocket as a grid and swaps it for a detail view of the card that is
 * touched. The pocket is read once, in the constructor, so later changes to it do not reach the
 * grid. A touch leads to showItem, which hides the grid page and gives the detail view a handler;
 * that handler returns to the grid and passes only Use on to the owner. Question type, view-only
 * flag and disabled types are read when a detail view opens, so they must be set before that.
 */
#include "frontend/panels/help_screen.h"

#include <algorithm>
#include <utility>

#include "core/items/pocket.h"
#include "core/items/power_up_friend.h"
#include "engine/scene/director.h"
#include "framework/layer_block.h"
#include "framework/n_button.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"

using namespace engine;

namespace {

/// Empty for a card without a friend.
std::string faceOf(const PowerUp& card) {
    const auto* friendCard = dynamic_cast<const PowerUpFriend*>(&card);
    return friendCard ? friendCard->getIcon() : "";
}

}  // namespace

std::shared_ptr<HelpScreen> HelpScreen::createViewOnly(std::function<void()> onClose) {
    auto view = std::make_shared<HelpScreen>(director().getWinSize().width, director().getWinSize().height);
    view->setViewOnly();
    view->setCallback([onClose = std::move(onClose)](int) { onClose(); });
    return view;
}

HelpScreen::HelpScreen(float width, float height) {
    ui::makeModal(*this, {width, height});
    gridPage = add(std::make_shared<Node>());
    gridPage->setContentSize(getContentSize());
    // The callback is called without a test, and an empty std::function throws, so the owner must
    // set it before the player can touch anything.
    panel = ui::DialogFrame::addTo(*gridPage, "Bantuan", [this] { callback(Close); });
    createItems();
}

void HelpScreen::createItems() {
    const auto& held = Pocket::getInstance()->getContent();
    for (int i = 0; i < Pocket::capacity; ++i) {
        // Three cells to a row, where the integer division has to come before the multiplication:
        // index 4 is column 1, row 1, which gives the offset (-10, -20).
        const Vec2 cell = panel->getPosition() + Vec2{-136 + i % 3 * 126, 96 - i / 3 * 116};
        gridPage->add(Sprite::create("power_up_bg.png"), cell);
        if (i >= std::ssize(held)) continue;

        const auto& card = held[i];
        auto* button =
            gridPage->add(NButton::create(Sprite::create(cards::mediumPicture(card->getpowerupType()))), cell);
        if (const std::string face = faceOf(*card); !face.empty()) button->add(Sprite::create(face))->setScale(0.7f);
        button->setTag(card->getpowerupType());
        // The listener keeps its own share of the card, so the card stays alive even if the pocket
        // lets go of it.
        button->setClickListener([this, card](NButton*) {
            ui::playSound("button1");
            showItem(card);
        });
    }
}

void HelpScreen::showItem(std::shared_ptr<PowerUp> card) {
    if (itemView) return;
    // hideItem leaves this set, because the owner reads it when Use arrives, after the detail view
    // has been closed.
    selectedPowerUp = card;
    gridPage->setVisible(false);

    const auto onReport = [this](int code) {
        if (code == Close) ui::playSound("button2");
        hideItem();
        if (code == Use) callback(Use);
    };
    itemView = add(std::make_shared<ItemView>(card, viewOnly, onReport, questionType), panel->getPosition());
    // A disabled type keeps its button in sight, whereas a refusal by question type hides the
    // button and shows a text instead.
    if (std::ranges::count(disabledTypes, card->getpowerupType()) > 0) itemView->disableUseButton();
}

void HelpScreen::hideItem() {
    // The null left behind lets showItem open the next card and tells onBackPressed that the grid
    // is showing.
    removeChild(std::exchange(itemView, nullptr));
    gridPage->setVisible(true);
}

bool HelpScreen::onBackPressed() {
    if (!itemView) return false;
    hideItem();
    ui::playSound("button2");
    return true;
}

HelpScreen::ItemView::ItemView(std::shared_ptr<PowerUp> card, bool viewOnly, std::function<void(int)> report,
                               int questionType)
    : callback(std::move(report)), powerUp(std::move(card)), questionType(questionType) {
    const PowerUpType type = powerUp->getpowerupType();
    setContentSize(ui::DialogFrame::usualSize);
    addChild(LayerBlock::create({0, 0, 0, 0}));
    const auto* frame = add(std::make_shared<ui::DialogFrame>(cards::name(type), [this] { callback(Close); }));

    picture = add(ui::cardPicture(cards::largePicture(type), faceOf(*powerUp)), {0, 20});
    // Has to run before the description is placed: it raises the picture by 30, and the
    // description hangs 150 below the picture, at -100 instead of -130.
    if (type == AskFriend) addFriendDetail();
    add(ui::paragraph(cards::description(type), 24, palette::black, {300, 0}, TextHAlignment::Center),
        picture->getPosition() - Vec2{0, 150});

    const ui::ButtonStyle style{.width = 250, .hasGreyTwin = true};
    useButton = add(ui::captionedButton(
                        ui::Tone::Red, "Gunakan", [this] { callback(Use); }, style),
                    frame->getButtonSpot());
    // View-only mode hides the button without the refusal text, since nothing is being asked
    // there.
    const bool isRefused = !viewOnly && !isAllowToBeUsed(questionType);
    useButton->setVisible(!viewOnly && !isRefused);
    if (isRefused) {
        add(ui::paragraph("Maaf, Bantuan ini tidak dapat digunakan untuk jenis pertanyaan ini.", 30, {34, 34, 34},
                          {440, 200}),
            frame->getButtonSpot(), anchor::top);
    }
}

bool HelpScreen::ItemView::isAllowToBeUsed(int type) const {
    const bool needsChoices = powerUp->getpowerupType() == FiftyFifty || powerUp->getpowerupType() == AskFriend;
    return !needsChoices || (type != MitosFakta && type != Asbun);
}

void HelpScreen::ItemView::addFriendDetail() {
    // A cast to a reference throws std::bad_cast on a mismatch, so a card of type AskFriend must
    // be a PowerUpFriend.
    const auto& card = dynamic_cast<const PowerUpFriend&>(*powerUp);
    add(ui::label("Kemampuan", 24), {0, -30});
    picture->setPositionY(picture->getPosition().y + 30);
    add(ui::label(card.getFriendName(), 32), picture->getPosition() + Vec2{0, 85});

    constexpr Size track{180, 17};
    float y = -80;
    for (const QuestionType subject : cast::skillSubjects) {
        // The cast forces a floating-point division; half of maxSkill gives 0.5 and a bar 90 wide
        // on the track of 180.
        const float share = static_cast<float>(card.getAbility(subject)) / cast::maxSkill;
        add(ui::label(subjectName(subject), 24), {-160, y}, anchor::left);
        add(ui::skillTrack(track), {-20, y}, anchor::left);
        add(ui::skillBar({track.width * share, track.height}), {-20, y}, anchor::left);
        y -= 28;
    }
}
