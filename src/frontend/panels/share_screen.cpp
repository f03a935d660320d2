/*
 * Shows one randomly picked invitation on a card, with a friend's portrait and two buttons. A
 * press only sends its code through call, so what happens next depends on the callback. closingIn
 * supplies a ready one: the scene takes the prompt off on either code, and onInvite runs for
 * Invite alone.
 */
#include "frontend/panels/share_screen.h"

#include <array>

#include "engine/platform/random.h"
#include "framework/layer_block.h"
#include "framework/stage_game.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"

using namespace engine;

namespace {

// Adjacent literals join into one text and a comma ends it, so a lost comma would merge two
// messages. The size is deduced, and the random pick follows it.
constexpr std::array messages{
    "Mo, yuk ajak temenmu mainan game ini.\n"
    "Biar ketauan siapa yang pinteran.\n"
    "Kamu atau temenmu yang satu itu.\n"
    "Share pake WA ya, Mo.\n"
    "Pencet tombolnya, Mo!",

    "Mooo, Gimo!\n"
    "Kamu kok main game ini sendirian bae.\n"
    "Jangan ketawa ketiwi bae ya, Mo.\n"
    "Ayo ajak temen sebangkumu mainan juga.\n"
    "Ini ada tombol ajak temen pake WA.\n"
    "Pencet sekali ya, Mo!",

    "Jangan diem-diem bae lah, Mo.\n"
    "Masa maen game bagus gini sendirian?!\n"
    "Ntar ditemenin setan lho, Mo.\n"
    "Wkwkwkwkwk\n"
    "Buruan ajakin temenmu maen juga.\n"
    "Pencet tombol di bawah ini,\n"
    "terus pilih temenmu di WA yang mau diajak maen.\n"
    "Beneran lho, Mooo!",

    "Kamu tau gak Mo?\n"
    "Game ini ada fitur skor onlen-nya loch.\n"
    "Hayuh ajakin temenmu mainan,\n"
    "biar keliatan siapa yg lebih jago.\n"
    "Tombol ajakan main ini otomatis lewat WA mu ya,\n"
    "Mo.\n"
    "Pencet aja lalu pilih temenmu yang mau diajak main.\n"
    "Jangan diem-diem bae ya, Mo.",

    "Mo, pembuat game ini akan sangat berterima kasih\n"
    "kalaw kamu mau ajakin temen di WA mu mainan juga.\n"
    "Pencet tombolnya dan pilih temenmu yang mau\n"
    "diajak main ya, Mo.",
};

}  // namespace

std::shared_ptr<ShareScreen> ShareScreen::closingIn(StageGame& scene, FriendId friendId,
                                                    std::function<void()> onInvite) {
    auto prompt = std::make_shared<ShareScreen>(scene.getWidth(), scene.getHeight(), friendId);
    // The scene is held by reference and must outlive the prompt, while onInvite is moved in and
    // belongs to the callback.
    prompt->setCallback([&scene, onInvite = std::move(onInvite)](Node* sender, int code, int) {
        // Removal is put off because this runs from the prompt's own button, whose handler has not
        // returned yet.
        scene.removeLater(sender);
        if (code == Invite) onInvite();
    });
    return prompt;
}

ShareScreen::ShareScreen(float width, float height, FriendId friendId) {
    const char* message = messages[random::integer(0, messages.size() - 1)];
    addChild(LayerBlock::create(palette::sky));
    // Hung by its top edge 30 below the rim, the card ends at height - 550. On a height of 960 its
    // bottom is at 410 and the buttons stand at 327.
    const Rect card = add(ui::card({width - 60, 520}), {width / 2, height - 30}, anchor::top)->getBoundingBox();
    add(ui::paragraph(message, 28, {63, 45, 35}, {card.width - 50, card.height - 50}, TextHAlignment::Center),
        card.center());
    add(Sprite::create(cast::bust(friendId)), {card.right() - 35, card.bottom() + 12}, anchor::bottomRight);

    const auto addButton = [&](ui::Tone tone, const char* caption, Code code, float x, Vec2 side) {
        const auto button =
            ui::captionedButton(tone, caption, [this, code] { call(code, 0); }, {.color = palette::white});
        add(button, {x, card.bottom() - 83}, side)->getTitleLabel()->setScaleX(0.8f);
    };
    addButton(ui::Tone::Green, "Ajak Temen", Invite, card.right(), anchor::right);
    addButton(ui::Tone::Red, "Nanti Aja", Later, card.left(), anchor::left);
}
