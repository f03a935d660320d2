/*
 * Works out an opponent's fee and skill from the current round, then draws its card. An
 * unavailable opponent gets a sad picture and a cross in place of the fee.
 */
#include "versus/duel/duel_opponent.h"

#include <algorithm>

#include "core/save/g_data.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/counters.h"

using namespace engine;

namespace {

float baseSkill(FriendId id) {
    switch (id) {
    case 2:
    case 5: return 0.2f;
    case 1:
    case 9: return 0.3f;
    case 4:
    case 7: return 0.6f;
    case 6: return 0.8f;
    default: return 0.5f;
    }
}

}  // namespace

DuelOpponent::DuelOpponent(FriendId id, bool available)
    : id(id), photo(cast::bust(id, available ? cast::Mood::Normal : cast::Mood::Sad)) {
    // The stakes and the skill rise for five rounds.
    const int round = std::clamp(GData::getInstance()->getDuelRound(), 0, 5);
    // Runs from 3 in round 0 to 8 from round 5 on.
    cost = 3 + round;
    // Each round adds a tenth of the base: 0.3 in round 2 gives 0.36. The cap keeps opponents
    // beatable: 0.8 in round 5 would otherwise reach 1.2.
    iq = std::min(static_cast<float>(baseSkill(id) * (1 + 0.1 * round)), 0.9f);
    setName(cast::name(id));

    setContentSize(add(Sprite::create("images/duel_opp_bg.png"))->getContentSize());
    if (available) add(std::make_shared<ui::CoinCounter>(cost), {0, -60});
    add(Sprite::create(photo), {0, -4}, anchor::bottom);
    add(ui::label(getName(), 24), {0, -12});
    if (!available) add(Sprite::create("images/cross.png"), {0, 18})->setOpacity(200);
}
