/*
 * Walks through the opening screens with real taps and key presses, then puts shared panels and
 * widgets on an otherwise empty stage. At each stop `shoot` checks the texts and may save a
 * picture. The first test moves from splash to mode selection in one session, so each panel has to
 * be closed before the next tap. The others build their nodes directly through `showAlone`, after
 * `player.launch()` has provided the running director they use.
 */
#include <set>

#include "core/items/pocket.h"
#include "frontend/panels/dialog.h"
#include "frontend/panels/generic_dialog.h"
#include "frontend/panels/help_screen.h"
#include "frontend/panels/share_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"
#include "frontend/widgets/friend_anim.h"
#include "frontend/widgets/g_timer.h"
#include "frontend/widgets/share.h"
#include "frontend/widgets/v_keyboard.h"
#include "gallery/gallery.h"

using namespace engine;

namespace {

/// The modes open the shared pieces by chance or deep into a game, so this tour shows each on an empty stage.
template <class T>
T* showAlone(std::shared_ptr<T> node) {
    // The returned pointer owns nothing. The stage keeps the node alive, so stop using the pointer
    // once another call has put up a new stage.
    const auto scene = std::make_shared<StageGame>();
    scene->addChild(ui::backdrop(palette::sky));
    scene->addChild(node);
    director().replaceScene(scene);
    // Swapping at once, without waiting for a frame, lets callers read or tap the new stage
    // straight away, as the invitation test does with `player.texts()`.
    director().swapScenes();
    return node.get();
}

}  // namespace

TEST_P(Gallery, FrontEnd) {
    player.launch();
    bridge::setTagline("Kuis Seru Anak Nusantara");
    bridge::setNotificationCoins(25);
    player.wait(4.9f);
    shoot("front-splash");
    player.goToTitle();
    player.wait(1);
    shoot("front-bonus");
    player.wait(3);
    shoot("front-title");

    player.tap("images/setting_btn.png");
    shoot("front-settings");
    player.tap("images/cb_cross.png");
    bridge::setGoogleSignIn2(true);
    // The sign-in notice takes effect in the next frame, so the settings are opened again only
    // after a step.
    player.step();
    player.tap("images/setting_btn.png");
    shoot("front-settings-signed-in");
    player.pressKey(KeyCode::Back);
    player.tap("images/credit_btn.png");
    shoot("front-credits");
    player.pressKey(KeyCode::Back);
    // One Back leaves the credits and this second one brings up the exit panel. A third, after the
    // picture, clears the way to the mode selection.
    player.pressKey(KeyCode::Back);
    shoot("front-exit");
    player.pressKey(KeyCode::Back);
    player.goToModeSelect();
    shoot("front-modes");
    // The button is pressed and not released, so the picture shows it held down and the mode does
    // not open.
    player.press(player.find("Duel").getWorldBoundingBox().center());
    player.wait(0.5f);
    shoot("front-modes-pressed");
}

TEST_P(Gallery, FrontEndInvitations) {
    player.launch();
    const Size window = director().getWinSize();
    std::set<std::string> seen;
    // Each new screen may repeat a text already seen. `insert` reports true only for a new one,
    // and the set has grown by then, so the pictures are numbered 1 to 5. The opponent changes
    // only after a new text, and the loop gives up after 100 tries.
    for (int i = 0; i < 100 && seen.size() < 5; ++i) {
        showAlone(std::make_shared<ShareScreen>(window.width, window.height, cast::opponents[seen.size()]));
        if (seen.insert(player.texts().front()).second) shoot("front-invitation-" + std::to_string(seen.size()));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_P(Gallery, FrontEndPicker) {
    player.launch();
    const Size window = director().getWinSize();
    // The pocket is stocked before the picker is made: every type in `cards::all`, once for friend
    // 6 and once for friend 9.
    for (const FriendId id : {6, 9}) {
        for (const PowerUpType type : cards::all) Pocket::getInstance()->addContent(PowerUp::create(type, -1, id));
    }
    HelpScreen* picker = showAlone(std::make_shared<HelpScreen>(window.width, window.height));
    shoot("front-picker");
    // Closes the card again after its picture, so that the next call finds the picker uncovered.
    const auto shootCard = [&](PowerUpType type, const std::string& name) {
        player.tap(cards::mediumPicture(type));
        shoot("front-picker-" + name);
        player.tap("close_btn.png");
    };
    shootCard(PassQuestion, "pass");
    shootCard(AskFriend, "friend");
    // The same picker stays on stage throughout, so these changes show up in the cards opened
    // after them.
    picker->addDisableId(PassExaminer);
    shootCard(PassExaminer, "disabled");
    picker->setQustionType(Asbun);
    shootCard(FiftyFifty, "refused");
}

TEST_P(Gallery, FrontEndPieces) {
    player.launch();
    const Size window = director().getWinSize();
    Dialog* dialog = showAlone(std::make_shared<Dialog>(window.width, window.height, "Judul"));
    dialog->addContent(Sprite::create("images/instruction.png"), 0, -20);
    dialog->addOK("OK");
    shoot("front-dialog");

    auto* talk =
        showAlone(std::make_shared<GenericDialog>(Sprite::create("q1_big.png"), window.width, window.height, nullptr));
    talk->setText("Pesan yang cukup panjang untuk mengisi lebih dari satu baris.");
    talk->addButtons("Ya", "Tidak");
    shoot("front-generic-dialog");

    // A bare node serves as the board, so that many widgets can share one stage and one picture.
    Node* board = showAlone(std::make_shared<Node>());
    const float x = window.width / 2;
    auto* bar = board->add(std::make_shared<ui::TopBar>([] {}));
    bar->addCoins(123456);
    bar->addScore(987650);
    // Put in the pocket before `addItems`, so that the bar has an item to show.
    Pocket::getInstance()->addContent(PowerUp::create(FiftyFifty));
    bar->addItems([] {});
    board->add(std::make_shared<Share>(4, Share::WithFace), {x, 800});
    board->add(std::make_shared<Share>(4, Share::Compact), {x - 100, 660});
    board->add(std::make_shared<GTimer>([](int) {}), {x + 100, 660})->setTime(3, 1);
    auto* dots = board->add(std::make_shared<ui::ProgressDots>(4), {x, 550});
    // Dot i gets the mark with value i, so the four dots show the values 0 to 3 side by side.
    for (int i = 0; i < 4; ++i) dots->setMark(i, static_cast<ui::ProgressDots::Mark>(i));
    ui::addAnswerButtons(*board, {.answers = {"Mitos", "Fakta"}, .numAnswers = 2}, 420, {x, 360}, [](int) {});
    board->add(std::make_shared<FriendAnim>("pu_4_answ.png", cast::head(4)), {x + 170, 360});
    board->addChild(std::make_shared<VKeyboard>(window.width));
    player.wait(1);
    shoot("front-widgets");
}
