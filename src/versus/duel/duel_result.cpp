/*
 * Builds the closing page of a duel and settles it in the save at the same time. The constructor
 * compares the two totals: a win pays the reward and strikes the opponent off, a draw pays his
 * cost back, and a loss pays nothing. Since this happens during construction, the page must be
 * created just once per duel. Afterwards it only reports the OK button and taps on the share
 * badge.
 */
#include "versus/duel/duel_result.h"

#include "core/save/g_data.h"
#include "framework/layer_block.h"
#include "framework/media_map.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/widgets/share.h"
#include "versus/duel/duel_player.h"

using namespace engine;

namespace {

constexpr Color olive{83, 80, 10};

}  // namespace

DuelScreen::DuelScreenResult::DuelScreenResult(float width, float height, int humanPoints, int cpuPoints, int reward,
                                               const DuelOpponent* opponent) {
    setContentSize({width, height});
    scheduleUpdate();
    addChild(LayerBlock::create(palette::sky));
    const Rect panel = add(ui::card({width - 60, 372}), {width / 2, height - 64}, anchor::top)->getBoundingBox();
    const Vec2 title = panel.center() + Vec2{0, 64};

    const auto [humanCard, opponentCard] = Player::addPair(*this, *opponent, panel, 26);
    // A new card starts at 0, so adding the final total sets it.
    humanCard->addPoint(humanPoints);
    humanCard->refresh();
    opponentCard->addPoint(cpuPoints);
    opponentCard->refresh();

    if (humanPoints > cpuPoints) {
        recordWinOver(opponent->getID());
        add(ui::fireworks(), {width / 2, height - 40});
        add(ui::label("Kamu Menang !!", 42, olive), title);
        pay(reward, title - Vec2{0, 100});
        add(ui::label("Score : " + Util::to_string(humanPoints), 28, olive), title - Vec2{0, 150});
        ui::playSound("cheers");
        humanCard->setWin();
        opponentCard->setLose();
    } else if (humanPoints < cpuPoints) {
        add(ui::label("Kamu Kalah", 42, {227, 39, 28}), title);
        ui::playSound("laugh");
        humanCard->setLose();
        opponentCard->setWin();
    } else {
        add(ui::label("DRAW !!", 42, olive), title);
        // With a cost of 50, a draw pays 50, whereas a win pays a reward of 100.
        pay(opponent->getCost(), title - Vec2{0, 100});
    }
    // After a win or a loss the sound effect gets 1.5 seconds before the music starts; a draw
    // plays no effect and leaves the music as it is.
    if (humanPoints != cpuPoints) delayer.addDelay(1.5f, [] { MediaMap::getInstance()->playMusic("intro", true); });

    const Vec2 between{width / 2, humanCard->getPosition().y};
    add(ui::captionedButton(ui::Tone::Green, "OK", [this] { call(Confirmed, 0); }, {.color = palette::white}),
        between - Vec2{0, 156});
    delayer.addDelay(1, [this, between] { addShareBadge(between); });
}

void DuelScreen::DuelScreenResult::recordWinOver(FriendId id) {
    // The round rises first: in round 0 an empty list would fill itself again.
    GData* data = GData::getInstance();
    // The list is read before `id` is struck off, so a size of 1 means that he is the last one
    // left.
    if (data->getDuelOpponents().size() == 1) data->incDuelRound();
    data->setDuelOpponentLost(id);
}

void DuelScreen::DuelScreenResult::pay(int coins, Vec2 at) {
    // Without coins to pay, neither the counter nor the save is touched.
    if (coins < 1) return;
    add(std::make_shared<ui::CoinCounter>(coins), at);
    GData::getInstance()->addTotalCoins(coins);
}

void DuelScreen::DuelScreenResult::addShareBadge(Vec2 at) {
    const auto onTap = [this](FriendId friendId) {
        call(ShareTapped, friendId);
        ui::playSound("button3");
    };
    Node* badge = add(Share::appear(Share::Compact, onTap), at);
    badge->setScale(0.7f);
    badge->runAction(action::easeBackOut(action::scaleTo(0.7f, 1)));
}
