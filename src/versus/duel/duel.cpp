/*
 * Shows a round's opponents as a grid of cards and takes the fee for a duel. Tapping a card stores
 * its opponent in `selectedOpponent` and opens the details, which report `Close` or `Fight`; on
 * `Fight` the fee is deducted and the owner is told `MatchPaid`. Once no opponent is left
 * unbeaten, a button starts the next round. Coins, round and unbeaten opponents are read from
 * `GData` while the screen is built, so its cards show the state of that moment.
 */
#include "versus/duel/duel.h"

#include <algorithm>
#include <utility>

#include "core/save/g_data.h"
#include "framework/event_tracker.h"
#include "framework/layer_block.h"
#include "framework/n_button.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/dialog_frame.h"
#include "frontend/ui/top_bar.h"

using namespace engine;

// Keeps a plain pointer, so the caller has to hold the opponent for as long as the details are
// open; `Duel` does so through `selectedOpponent`.
DuelOpponentDetail::DuelOpponentDetail(Size size, DuelOpponent* opponent) : opponent(opponent) {
    setContentSize(size);
    addChild(LayerBlock::create(palette::sky));
    const Vec2 middle{size.width / 2, size.height - 374};
    add(std::make_shared<ui::DialogFrame>(
            opponent->getName(), [this] { call(Close, 0); }, Size{482, 548}),
        middle);
    add(Sprite::create(opponent->getPhoto()), middle + Vec2{-154, 140});
    addSkill(middle + Vec2{-68, 150});

    const Vec2 terms = middle + Vec2{-196, 0};
    add(ui::label("Soal      : " + subjectName(opponent->getQuestionType()), 24), terms + Vec2{0, 32},
        anchor::bottomLeft);
    add(ui::label("Hadiah :       x " + Util::to_string(opponent->getReward()), 24), terms, anchor::bottomLeft);
    add(Sprite::create("coin2.png"), terms + Vec2{108, 12})->setScale(0.5f);
    add(Sprite::create("separator.png"), middle + Vec2{-10, -46});

    Button* fight =
        add(ui::captionedButton(ui::Tone::Amber, "Tanding", [this] { call(Fight, 0); }), middle + Vec2{-10, -195});
    // This is the check that the player can pay; the fee is later deducted without another one.
    fight->setEnabled(GData::getInstance()->getTotalCoins() >= opponent->getCost());
    add(std::make_shared<ui::CoinCounter>(opponent->getCost()), fight->getPosition() + Vec2{0, 60});
}

void DuelOpponentDetail::addSkill(Vec2 at) {
    add(ui::label("IQ :", 36), at, anchor::bottomLeft);
    add(ui::skillTrack({175, 17}), at + Vec2{64, 10}, anchor::bottomLeft);
    // The bar starts 2 inside the track and grows with the skill: an IQ of 0.5 makes it 86 wide,
    // and a full 1 would make it 172.
    add(ui::skillBar({172 * opponent->getIQ(), 12}), at + Vec2{66, 12}, anchor::bottomLeft);
}

Duel::Duel() {
    addChild(ui::backdrop(palette::sky));
    addTopBar();
    add(ui::label("Pilih Lawan", 32), {getWidth() / 2, getHeight() - 100});
    createContent();
    if (isRoundWon()) addNextRoundButton();
}

void Duel::addTopBar() {
    GData* data = GData::getInstance();
    auto* bar = addOverlay(std::make_shared<ui::TopBar>([this] { onKeyDown(KeyCode::Back); }));
    bar->addCoins(data->getTotalCoins());
    bar->addScore(data->getDuelTotalScore());
    // The score is read at the tap, not when the button is built.
    addOverlay(ui::leaderboardButton([this, data] { call(Leaderboard, data->getDuelTotalScore()); }),
               {getWidth() / 2, 50});
}

void Duel::createContent() {
    const auto unbeaten = GData::getInstance()->getDuelOpponents();
    const Vec2 first{getWidth() / 2 - 160, getHeight() - 250};
    for (int i = 0; i < std::ssize(cast::opponents); ++i) {
        // A beaten opponent keeps its place in the grid, but its card is disabled and drawn as
        // unavailable.
        const bool available = std::ranges::count(unbeaten, cast::opponents[i]) > 0;
        const auto opponent = std::make_shared<DuelOpponent>(cast::opponents[i], available);
        // Three cards to a row: number 4 lands in column 1 of row 1, which is 160 to the right of
        // `first` and 208 below it.
        NButton* card = add(NButton::create(opponent), first + Vec2{i % 3 * 160, -(i / 3) * 208});
        card->setEnable(available);
        card->setClickListener([this, opponent](NButton*) { showDetail(opponent); });
    }
}

bool Duel::isRoundWon() {
    // An empty list alone is not enough: in round 0 it does not count as a win.
    return GData::getInstance()->getDuelOpponents().empty() && GData::getInstance()->getDuelRound() > 0;
}

void Duel::addNextRoundButton() {
    const auto start = [this] {
        GData* data = GData::getInstance();
        // Tracked before the restart, so the event carries the round number as it stands before
        // `restartDuelOpponents` runs.
        Vanto::EventTracker::getInstance()->trackEvent("duel_start_round_" + Util::to_string(data->getDuelRound()));
        data->restartDuelOpponents();
        call(NextRound);
    };
    add(ui::captionedButton(ui::Tone::Amber, "Putaran Selanjutnya", start, {.width = 340, .color = {43, 71, 24}}),
        {getWidth() / 2, 100})
        ->setCapInsets({40, 18, 123, 26});
}

void Duel::showDetail(std::shared_ptr<DuelOpponent> opponent) {
    // Stays set after the details close, so that the owner can still ask for the opponent when
    // `MatchPaid` arrives.
    selectedOpponent = std::move(opponent);
    detail = add(std::make_shared<DuelOpponentDetail>(Size{getWidth(), getHeight()}, selectedOpponent.get()));
    detail->setCallback([this](Node*, int code, int) {
        // Read before `hideDetail`, which sets `detail` to null.
        const int fee = detail->getOpponent()->getCost();
        hideDetail();
        if (code == DuelOpponentDetail::Close) return ui::playSound("button2");
        // The coins are taken before the report, so the owner sees the reduced total.
        GData::getInstance()->addTotalCoins(-fee);
        call(MatchPaid);
        ui::playSound("button1");
    });
    ui::playSound("button1");
}

void Duel::hideDetail() {
    removeLater(std::exchange(detail, nullptr));
}

void Duel::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back) return;
    ui::playSound("button2");
    // With the details open the key closes only them, free of charge; the next press leaves the
    // screen.
    detail ? hideDetail() : call(Back, 0);
}
