/*
 * Plays through the adventure mode by script and takes a named picture at each stop, from the map
 * and shop to rounds, gates and a failed level. Nothing is asserted here; the pictures are the
 * result. Progress, coins, cards, questions and small levels are put in place directly, so that a
 * wanted screen is reached in a few moves. This has to happen before the screen that reads them
 * opens, and the waits let movements settle or catch them midway.
 */
#include "core/items/pocket.h"
#include "gallery/gallery.h"
#include "support/adventure_moves.h"

using namespace engine;
using namespace adventure_moves;

TEST_P(Gallery, MapAndShop) {
    player.launch();
    // Progress and coins are set before the map opens, so that it is drawn with them.
    save().setLevelProgress(5);
    save().addTotalCoins(60);
    bridge::setVideoLoaded(true);
    player.openMode("Petualangan");
    shoot("map-village");
    player.tap("images/shop_icon.png");
    shoot("shop");
    for (const PowerUpType type : cards::all) {
        player.tap(cards::largePicture(type));
        // Every card is bought, but the offer is pictured just for the types from FiftyFifty on.
        if (type >= FiftyFifty) shoot("shop-buy-" + std::to_string(type));
        player.tap("Beli");
    }
    // The purchases above have eaten into the 60 coins, which sets up the picture of a card that
    // costs too much.
    player.tap("pu_2.png");
    shoot("shop-too-dear");
    player.tap("close_btn.png");
    player.tap("images/shop_plus.png");
    shoot("shop-free-coins");
    player.tap("close_btn.png");
    player.tap("items_small.png");
    shoot("pocket");
    player.tap("pu_4_med.png");
    shoot("pocket-friend");

    for (const int progress : {15, 30}) {
        save().setLevelProgress(progress);
        // A fresh start makes the map open at the progress just saved.
        player.restart();
        player.openMode("Petualangan");
        shoot("map-" + std::to_string(progress));
    }
}

TEST_P(Gallery, Levels) {
    player.launch();
    // The highest level visited below is 30, so progress is raised that far first.
    save().setLevelProgress(30);
    player.openMode("Petualangan");
    for (const int id : {5, 9, 13, 18, 24, 30}) {
        startLevel(player, id);
        swipe(player, North);
        player.wait(0.6f);
        shoot("level-" + std::to_string(id));
        // Returns to the map before the next level is started; the step lets the change of scene
        // happen.
        player.app().showMap();
        player.step();
    }
}

TEST_P(Gallery, FirstLevel) {
    player.openMode("Petualangan");
    player.tap("1");
    shoot("level-instruction");
    player.tap("close_btn.png");
    shoot("level-1");
    player.pressKey(KeyCode::Back);
    shoot("level-pause");
    player.tap("Lanjut");
    solveLevel(player);
    player.wait(1.8f);
    shoot("level-completed");
    player.tap("images/share.png");
    shoot("level-invitation");
}

TEST_P(Gallery, Rounds) {
    // Rows run from north to south. The hero starts at S in the last one, so walking north meets
    // the E with its five questions first and the M after it.
    writeLevel(player, 1, {"F", "M", "E", "S"}, {{'E', "num=5"}});
    player.openMode("Petualangan");
    for (const PowerUpType type : cards::all) Pocket::getInstance()->addContent(PowerUp::create(type));
    startLevel(player, 1);
    walk(player, North);
    shoot("round-start");
    player.tap("Siap");
    // One right and one wrong answer give the round some history before the picture.
    player.answer(true);
    player.answer(false);
    player.wait(1);
    shoot("round-question");
    player.tap("items.png");
    player.tap("pu_3_med.png");
    shoot("round-card");
    player.tap("Gunakan");
    // Short enough to catch the card in flight; the full second afterwards lets it finish before
    // the next card is used.
    player.wait(0.4f);
    shoot("round-card-flying");
    player.wait(1);
    useCard(player, AskFriend);
    player.wait(15);
    shoot("round-friend");
    while (!player.sees("Terimakasih")) player.answer(true);
    shoot("round-passed");
    player.tap("Terimakasih");

    walk(player, North);
    player.tap("Siap");
    shoot("round-myth");
    useCard(player, PassExaminer);
    player.wait(1);
    shoot("round-waved");
}

TEST_P(Gallery, LongTexts) {
    writeLevel(player, 1, {"F", "T", "E", "S"});
    player.openMode("Petualangan");
    std::string story;
    // Fourteen times 39 characters make a question of well over 500. The sentence has no comma,
    // because commas separate the fields of the line.
    for (int i = 0; i < 14; ++i) story += "Gimo berjalan jauh dari desa ke sawah. ";
    bridge::addCSV(Umum, story + "Dari mana ia berangkat?,1,Desa,Sawah,Hutan,Kota\n");
    bridge::addCSV3(Asbun, "Apa semboyan negara kita?,BHINNEKA TUNGGAL IKA\n");
    startLevel(player, 1);
    walk(player, North);
    player.tap("Siap");
    shoot("round-long-question");
    player.tap("Desa");
    player.tap("Terimakasih");
    walk(player, North);
    player.tap("Siap");
    // Stops before the last letters, so the answer is still incomplete when the picture is taken.
    player.type("BHINNEKA TUNG");
    shoot("typed-long-answer");
}

TEST_P(Gallery, GatesTypedAnswersAndFailure) {
    // S leads north to a crossing with the coin gate C to the west, the video gate V to the east
    // and the typing round T ahead.
    writeLevel(player, 1, {"..F..", "..T..", "#C#V#", "..S.."}, {{'T', "num=3"}, {'C', "num=12"}});
    player.openMode("Petualangan");
    bridge::setVideoLoaded(true);
    // Three coins are too few for the gate that asks for 12.
    save().addTotalCoins(3);
    Pocket::getInstance()->addContent(PowerUp::create(FiftyFifty));
    startLevel(player, 1);
    walk(player, North);
    for (const auto& [way, name, refusal] : {std::tuple{West, "gate-coins", "OK"}, {East, "gate-video", "Nggak mau"}}) {
        walk(player, way);
        shoot(name);
        player.tap(refusal);
        // After a refusal the hero has to be back at the crossing before the next walk, or the
        // direction would be taken from the wrong place.
        waitForHero(player);
    }

    walk(player, North);
    shoot("typed-start");
    player.tap("Siap");
    player.tap("letter_help_btn.png");
    player.type("AM");
    shoot("typed-question");
    player.tap("items.png");
    // This card removes wrong choices, and a typed question has none, so it is refused. Closing
    // then takes two taps, one for the card and one for the picker.
    player.tap("pu_3_med.png");
    shoot("typed-card-refused");
    player.tap("close_btn.png");
    player.tap("close_btn.png");
    // Asking for help a second time leaves a video button in its place, and tapping that opens the
    // offer.
    player.tap("letter_help_btn.png");
    shoot("typed-video-help");
    player.tap("video_btn2.png");
    shoot("typed-video-offer");
    player.tap("close_btn.png");
    player.tap("Nyerah");
    shoot("typed-failed");
    player.tap("Terimakasih");
    // Giving up was the first failure. Two more lost rounds use up the remaining lives and fail
    // the level.
    for (int life = 0; life < 2; ++life) {
        waitForHero(player);
        walk(player, North);
        finishRound(player, false);
    }
    player.waitFor("failed.png");
    shoot("level-failed");
}
