/*
 * Asks for a rating in a speech balloon and places friend, text and buttons from the balloon's
 * rectangle, so they move with it. Rate goes straight to web_pages, while leaving is reported to
 * the owner: the Keluar button sends Quit and the back key sends Back, which lets the owner tell
 * them apart.
 */
#include "frontend/screens/exit_screen.h"

#include "frontend/ui/basics.h"
#include "frontend/ui/buttons.h"
#include "frontend/web_pages.h"

using namespace engine;

ExitScreen::ExitScreen() {
    addChild(ui::backdrop({51, 57, 61}));
    const Rect balloon = add(ui::balloon({478, 421}), {getWidth() / 2, getHeight() / 2})->getBoundingBox();
    add(Sprite::create("fr_5.png"), {balloon.left(), balloon.bottom() - 60}, anchor::left);
    add(ui::paragraph("Hai Kawan, \n\nRate permainan ini dengan 5 bintang kalau kamu menyukainya ya.. \n\nTerima kasih",
                      28, palette::message, {311, 241}),
        {balloon.left() + 32, balloon.top() - 32}, anchor::topLeft);

    Node* stars = add(std::make_shared<Node>(), {getWidth() / 2, balloon.bottom() + 145});
    // The offsets run from -58 to 58 in steps of 29, which centres the row on its node.
    for (int i = -2; i <= 2; ++i) stars->add(Sprite::create("images/star.png"), {29 * i, 0});

    const ui::ButtonStyle style{.width = 180, .color = palette::charcoal};
    add(ui::captionedButton(ui::Tone::Green, "Rate", web_pages::openStore, style),
        {balloon.right() - 25, balloon.bottom() + 52}, anchor::bottomRight);
    add(ui::captionedButton(
            ui::Tone::Amber, "Keluar", [this] { call(Quit); }, style),
        {balloon.left() + 25, balloon.bottom() + 52}, anchor::bottomLeft);
}

void ExitScreen::onKeyDown(KeyCode key) {
    if (key == KeyCode::Back) call(Back);
}
