/*
 * Puts the dialogs, the pause and share screens and the card picker alone on a stage and checks
 * where their pieces stand, what they report and whether a tap reaches what lies behind them.
 * Results gather in two lists of the fixture: code and value pairs through the callback that stage
 * sets, bare codes through noteCode. The lists are not emptied between steps, so a later check in
 * a test also covers the earlier taps. The picker tests fill the pocket first, because the picker
 * shows the cards found there.
 */
#include <set>

#include "core/items/pocket.h"
#include "engine/scene/sprite.h"
#include "frontend/frontend_test.h"
#include "frontend/panels/dialog.h"
#include "frontend/panels/generic_dialog.h"
#include "frontend/panels/help_screen.h"
#include "frontend/panels/pause_screen.h"
#include "frontend/panels/share_screen.h"
#include "frontend/ui/buttons.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PanelsTest : public FrontEndTest {
protected:
    PanelsTest() { player.launch(); }

    /// Whether a button that lies behind the panel hears a tap.
    bool letsTouchesThrough(Node& panel) {
        // The probe button goes in at order -1, beneath the panel, and is tapped at its own place
        // near the bottom edge. It is removed again so that later searches for button pictures
        // don't find it.
        bool clicked = false;
        const auto behind = ui::plainButton("button2.png", [&] { clicked = true; });
        behind->setPosition({270, 40});
        panel.getParent()->addChild(behind, -1);
        player.tap(*behind);
        behind->removeFromParent();
        return clicked;
    }
};

TEST_F(PanelsTest, ADialogPlacesItsContentAndReportsItsTwoButtons) {
    Dialog* dialog = stage(std::make_shared<Dialog>(540, 960, "Judul"));
    dialog->addContent(Sprite::create("images/star.png"), 0, 50);
    Button* ok = dialog->addOK("Beli");
    expectAt("Judul", {256, 870});
    expectAt("close_btn.png", {475, 864});
    expectAt("images/star.png", {270, 710});
    expectAt("button1.png", {270, 360});
    EXPECT_FALSE(letsTouchesThrough(*dialog));

    player.tap("Beli");
    player.tap("close_btn.png");
    ok->setEnabled(false);
    player.tap("Beli");
    // Three taps landed on enabled buttons or the disabled one, but the last, on the disabled OK
    // button, adds nothing: 2 comes from OK and 1 from the close button.
    EXPECT_THAT(reports, ElementsAre(Report{2, 0}, Report{1, 0}));
    EXPECT_THAT(player.sounds, IsEmpty());
}

TEST_F(PanelsTest, AGenericDialogHasItsFirstButtonOnTheRightOrAloneInTheMiddle) {
    const auto open = [&](const std::string& second, std::function<void(int)> callback) {
        auto* dialog = stage(std::make_shared<GenericDialog>(Sprite::create("q1_big.png"), 540, 960, callback));
        dialog->setText("Pesan");
        dialog->addButtons("Ya", second);
        return dialog;
    };
    EXPECT_TRUE(letsTouchesThrough(*open("Tidak", noteCode())));
    expectAt("Pesan", {70, 860}, anchor::topLeft);
    // The pair stands 120 to either side of the middle, 270 + 120 and 270 - 120. With an empty
    // second caption the first button moves to 270 and the other is not made.
    expectAt("button1.png", {390, 320});
    expectAt("button3.png", {150, 320});
    player.tap("Tidak");
    player.tap("Ya");
    EXPECT_THAT(codes, ElementsAre(1, 0));

    open("", nullptr);
    expectAt("button1.png", {270, 320});
    EXPECT_FALSE(player.sees("button3.png"));
    EXPECT_NO_THROW(player.tap("Ya"));
}

TEST_F(PanelsTest, ThePausePanelResumesInTwoWaysAndLeavesInOne) {
    EXPECT_FALSE(letsTouchesThrough(*stage(std::make_shared<PauseScreen>(540, 960, noteCode()))));
    expectAt("images/coffee.png", {270, 660});
    // The inner edges at 270 and 250 leave a gap of 20 between the two buttons.
    expectAt("button1.png", {270, 360}, anchor::left);
    expectAt("button3.png", {250, 360}, anchor::right);
    for (const char* button : {"close_btn.png", "Lanjut", "Keluar"}) player.tap(button);
    EXPECT_THAT(codes, ElementsAre(0, 0, 1));

    // A null callback is allowed: the tap must simply do nothing.
    stage(std::make_shared<PauseScreen>(540, 960, nullptr));
    EXPECT_NO_THROW(player.tap("Keluar"));
}

TEST_F(PanelsTest, EveryInvitationFitsItsCardAndClearsTheFace) {
    std::set<std::string> seen;
    // The text is drawn at random for each new screen, so 60 screens are opened to meet all five.
    // A text already in the set has been measured and is skipped.
    for (int i = 0; i < 60; ++i) {
        stage(std::make_shared<ShareScreen>(540, 960, 3));
        const auto& message = dynamic_cast<Label&>(player.find(player.texts().front()));
        if (!seen.insert(message.getString()).second) continue;
        // Measured down from the label's top by the height of the text itself, as the label's box
        // need not end where its text does.
        const float textBottom = message.getWorldBoundingBox().top() - message.getTextSize().height;
        EXPECT_GE(textBottom, boxOf("fr_3_n.png").top()) << message.getString();
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PanelsTest, TheInvitationIsAcceptedOrPutOff) {
    EXPECT_FALSE(letsTouchesThrough(*stage(std::make_shared<ShareScreen>(540, 960, 3))));
    expectAt("fr_3_n.png", {475, 422}, anchor::bottomRight);
    expectAt("button1.png", {510, 327}, anchor::right);
    expectAt("button3.png", {30, 327}, anchor::left);
    player.tap("Ajak Temen");
    player.tap("Nanti Aja");
    EXPECT_THAT(reports, ElementsAre(Report{1, 0}, Report{0, 0}));
}

class PickerTest : public PanelsTest {
protected:
    PickerTest() {
        // One card of each type goes in, in the order of cards::all, which is what lets a test
        // name a card by its index in the pocket.
        for (const PowerUpType type : cards::all) Pocket::getInstance()->addContent(PowerUp::create(type, -1, welas));
    }

    HelpScreen* open(int questionType) {
        HelpScreen* picker = stage(std::make_shared<HelpScreen>(540, 960));
        picker->setCallback(noteCode());
        picker->setQustionType(questionType);
        return picker;
    }

    void look(PowerUpType type) { player.tap(cards::mediumPicture(type)); }

    static constexpr FriendId welas = 4;
    const std::string refusal = "Maaf, Bantuan ini tidak dapat digunakan untuk jenis pertanyaan ini.";
};

TEST_F(PickerTest, ACardIsChosenFromTheGridAndStaysInThePocket) {
    HelpScreen* picker = open(Umum);
    EXPECT_FALSE(letsTouchesThrough(*picker));
    EXPECT_EQ(player.findAll("power_up_bg.png").size(), 9u);
    // The first and third cards are 252 apart, so the columns are 126 wide, and the fourth card
    // starts a new row 116 lower.
    expectAt("pu_1_med.png", {134, 756});
    expectAt("pu_3_med.png", {386, 756});
    expectAt("pu_4_med.png", {134, 640});

    look(FiftyFifty);
    // This is where the first card lies in the grid. With a detail view open the tap must not
    // reach it, so the texts still belong to the card chosen before.
    player.tap(Vec2{134, 756});
    EXPECT_THAT(player.texts(), ElementsAre("Fifty fifty", "Hilangkan separuh jawaban salah", "Gunakan"));
    player.tap("Gunakan");
    EXPECT_EQ(picker->getSelectedPowerUp(), Pocket::getInstance()->getContent().at(2));
    player.tap("close_btn.png");
    // Using a card reports 2 and closing the picker reports 1. Neither plays a sound here; the one
    // sound comes from opening the detail view.
    EXPECT_THAT(codes, ElementsAre(2, 1));
    EXPECT_THAT(player.sounds, ElementsAre("button1"));
}

TEST_F(PickerTest, ADetailViewClosesWithoutTheOwnerHearingOfIt) {
    HelpScreen* picker = open(Umum);
    look(PassQuestion);
    player.tap("close_btn.png");
    look(PassExaminer);
    // The button is held down while the back key closes the view, then let go. The release must
    // not count as a use of the card, hence no codes at the end.
    player.press(boxOf("Gunakan").center());
    // True means the key was used up by closing the detail view. With just the grid left the
    // answer is false, and the key is the owner's to handle.
    EXPECT_TRUE(picker->onBackPressed());
    player.release();
    EXPECT_TRUE(player.sees("Bantuan"));
    EXPECT_FALSE(picker->onBackPressed());
    EXPECT_THAT(codes, IsEmpty());
    EXPECT_THAT(player.sounds, ElementsAre("button1", "button2", "button1", "button2"));
}

TEST_F(PickerTest, CardsThatNeedFourChoicesAreRefusedWhereThereAreNone) {
    for (const auto& [questionType, hasChoices] :
         {std::pair<int, bool>{-1, true}, {IPS, true}, {MitosFakta, false}, {Asbun, false}}) {
        for (const PowerUpType type : cards::all) {
            SCOPED_TRACE(cards::name(type) + " on type " + std::to_string(questionType));
            open(questionType);
            look(type);
            // The two passing cards don't depend on choices, so they suit any question type; the
            // others need a type that has them. Type -1 counts as having them.
            const bool suits = hasChoices || type == PassQuestion || type == PassExaminer;
            EXPECT_EQ(player.sees("Gunakan"), suits);
            EXPECT_EQ(player.sees(refusal), !suits);
        }
    }
}

TEST_F(PickerTest, ACardCannotBeUsedTwiceOnAQuestionNorWhileOnlyLooking) {
    HelpScreen* picker = open(Umum);
    // The ban has to be in place before the card is looked at, since the detail view then shows
    // the disabled button. Another card, AskFriend, stays usable.
    picker->addDisableId(FiftyFifty);
    look(FiftyFifty);
    EXPECT_TRUE(player.sees("answer_button_disable.png"));
    player.tap("Gunakan");
    EXPECT_THAT(codes, IsEmpty());
    picker->onBackPressed();
    look(AskFriend);
    player.tap("Gunakan");
    EXPECT_THAT(codes, ElementsAre(2));

    open(Asbun)->setViewOnly();
    look(FiftyFifty);
    // Viewing leaves out both the button and the refusal, though this card would be refused on
    // Asbun.
    EXPECT_THAT(player.texts(), ElementsAre("Fifty fifty", "Hilangkan separuh jawaban salah"));
}

TEST_F(PickerTest, AFriendsCardShowsABarForEachSubject) {
    open(Umum);
    look(AskFriend);
    expectAt("Welas", {270, 795});
    expectAt("fr_4.png", {270, 710});
    const std::pair<const char*, float> rows[] = {
        {"IPA", 54}, {"IPS", 180}, {"Umum", 108}, {"Olah Raga", 180}, {"Hiburan", 54}};
    const auto bars = player.findAll("pu_4_level_bar.png");
    ASSERT_EQ(bars.size(), 5u);
    // Rows go down in steps of 28, from 580 to 468, and the bars are expected in the same order as
    // the captions. A bar's width follows the friend's level: IPA's 54 is three tenths of the 180
    // of IPS.
    for (int i = 0; i < 5; ++i) {
        const Rect bar = bars[i]->getWorldBoundingBox();
        expectAt(rows[i].first, {110, 580 - 28 * i}, anchor::left);
        EXPECT_NEAR(bar.center().y, 580 - 28 * i, 0.01);
        EXPECT_NEAR(bar.width, rows[i].second, 0.01);
    }
}

}  // namespace
