/*
 * Shows the tournament as the save describes it and moves it on. The constructor loads the
 * bracket's points from the map, seats the players, and lets `checkState` offer the draw, present
 * the match that is due or show the champion. The draw and the restart write to the save first and
 * then report `Changed`, so that the owner can build the bracket anew. Matches are not played
 * here: `PlayMatch` is reported, and the contestants can be read from `playerA` and `playerB`.
 */
#include "versus/tournament/turnament.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/questions/rand_shuffle.h"
#include "core/save/g_data.h"
#include "engine/platform/errors.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "framework/media_map.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"
#include "frontend/ui/top_bar.h"
#include "versus/tournament/turnament_player.h"

using namespace engine;

namespace {

constexpr int championsReward = 50;
constexpr int championsScore = 100;
constexpr int slotCount = cast::tournamentPlayers.size();

/// The rounds of play hold 4, 2, 2 and 1 matches.
int roundOf(int matchId) {
    // Each entry is the first match of the next round, and `upper_bound` counts the entries up to
    // `matchId`. Matches 0 to 3 give round 0, 4 and 5 give 1, 6 and 7 give 2, the final (8) gives
    // 3, and 9, when all is played, gives 4.
    constexpr std::array firstMatches{4, 6, Turnament::finalMatch, Turnament::finalMatch + 1};
    return static_cast<int>(std::ranges::upper_bound(firstMatches, matchId) - firstMatches.begin());
}

}  // namespace

Turnament::Turnament() : state(GData::getInstance()->getTurnamentState()) {
    addChild(ui::backdrop(palette::sky));
    panel = add(NineSlice::create("round_rect.png", {20, 20, 4, 4}, {getWidth() - 60, 675}),
                {getWidth() / 2, getHeight() - 60}, anchor::top)
                ->getBoundingBox();
    // The order matters: `createPlayers` assigns players to the path's points, and the coin
    // counter below is placed beside the map.
    loadBracket();
    createPlayers();
    add(std::make_shared<ui::CoinCounter>(championsReward),
        {map->getPosition().x + 260, map->getBoundingBox().center().y}, anchor::left);
    checkState();
    // `createPlayers` may have set `state` back to `Undrawn`. The marker is then left out, because
    // it would give away a seat before the draw.
    if (const Node* own = slotOf(cast::gimo); own && state == Running)
        add(Sprite::create("you.png"), own->getPosition() - Vec2{40, 0});
    // Last, so that it shows a champion's prize.
    addTopBar();
}

void Turnament::loadBracket() {
    map = add(std::make_shared<TileMap>("tiled/turnament.tmx"), {panel.left() + 67, panel.top() - 32}, anchor::topLeft);
    lineNode = add(std::make_shared<Node>(), {map->getPosition().x, map->getBoundingBox().bottom()});
    for (int round = 0; round <= 5; ++round) populatePos(round, "round" + Util::to_string(round));
    // The links can only be checked once the points of all six groups are in the path.
    if (!path.build()) throw AssetError(map->getFile(), "the points link in a circle");
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!path.getPointById(slot)) throw AssetError(map->getFile(), "there is no slot " + Util::to_string(slot));
    }
}

void Turnament::populatePos(int round, const std::string& groupName) {
    const Rect whole{0, 0, map->getContentSize().width, map->getContentSize().height};
    for (const ValueMap& object : map->getObjectGroup(groupName)) {
        const Vec2 at = boundsOf(object).center();
        if (!whole.contains(at))
            throw AssetError(map->getFile(), "point " + object["name"].asString() + " lies outside the map");
        // The object's name serves as the point's id, so it has to be a number; the slots need the
        // names 1 to `slotCount`.
        path.addPoint(object["name"].asInt(), static_cast<int>(at.x), static_cast<int>(at.y), round,
                      object["type"].asInt(), object.contains("mid") ? object["mid"].asInt() : TurnamentPath::none);
    }
}

void Turnament::createPlayers() {
    GData* data = GData::getInstance();
    auto seating = cast::tournamentPlayers;
    const auto saved = data->getTurnamentPlayers();
    if (state != Undrawn && !std::ranges::is_permutation(saved, seating)) {
        // Without every player in a seat of his own no match can be found, so the tournament starts over.
        engine::log::error("turnament", "the saved bracket does not seat the ten players once each; drawing anew");
        data->setTurnamentState(state = Undrawn);
    }
    if (state == Undrawn) {
        std::srand(random::clockSeed());
        randShuffle(seating.begin(), seating.end());
        // Skills are saved at once, as percentages from 20 to 90, but the seating is not:
        // `saveInitData` stores it after the shuffle. If the page is closed before that, the next
        // one draws again.
        for (const FriendId id : seating) data->setTurnamentIQ(id, random::integer(20, 90));
    } else {
        std::ranges::copy(saved, seating.begin());
    }
    for (int i = 0; i < slotCount; ++i) {
        // Seats are 64 apart from the top down: the first lies 49 below the panel's top edge, the
        // tenth 49 + 9 * 64 = 625, still inside its height of 675.
        slots.push_back(add(std::make_shared<TurnamentPlayer>(seating[i]),
                            Vec2{panel.left(), panel.top()} + Vec2{45, -49 - 64 * i}));
        // The path counts its slots from 1, the vector from 0.
        path.setPlayerId(i + 1, seating[i]);
    }
}

void Turnament::addTopBar() {
    // The bar's button takes the same way as the back key, so it is ignored during the shuffle
    // too.
    auto* bar = addOverlay(std::make_shared<ui::TopBar>([this] { onKeyDown(KeyCode::Back); }));
    bar->addCoins(GData::getInstance()->getTotalCoins());
    bar->addScore(GData::getInstance()->getTurnamentScore());
    bar->addLeaderboard(ui::withSound("button3", [this] { call(Leaderboard); }));
}

std::vector<FriendId> Turnament::playersWith(int slotState) const {
    const auto states = GData::getInstance()->getTurnamentPlayerStates();
    std::vector<FriendId> ids;
    // The saved states match the slots by index. If the two lists differ in length, the surplus is
    // ignored instead of being read out of bounds.
    for (std::size_t i = 0; i < std::min(states.size(), slots.size()); ++i) {
        if (states[i] == slotState) ids.push_back(slots[i]->getId());
    }
    return ids;
}

TurnamentPlayer* Turnament::slotOf(FriendId id) const {
    const auto found = std::ranges::find(slots, id, &TurnamentPlayer::getId);
    return found == slots.end() ? nullptr : *found;
}

void Turnament::checkState() {
    if (state == Undrawn) offerDraw();
    // `offerDraw` leaves `state` as it is, so an undrawn bracket ends here, without lines or a
    // match.
    if (state != Running) return;

    updatePlayersFace();
    const int matchId = GData::getInstance()->getTurnamentMatchId();
    const auto winners = playersWith(GData::SlotWon);
    path.drawPath(winners, roundOf(matchId), lineNode);
    // Match 8 is lit up and tagged as the final. From 9 on there is no match left to light up, and
    // the winner is shown instead.
    if (matchId <= finalMatch) hiliteMatch(matchId);
    if (matchId == finalMatch) addTag("Final", 32, panel.center());
    if (matchId > finalMatch && !winners.empty()) showChampion(winners.front());
}

void Turnament::offerDraw() {
    for (TurnamentPlayer* slot : slots) slot->setUnknown();
    addMainButton("Mulai", [this] { randomize(); });
    // Renewed whenever an undrawn bracket is shown; `payChampion` sets it to 0 so that one
    // tournament pays once.
    GData::getInstance()->setTurnamentReward(championsReward);
}

void Turnament::randomize() {
    // The button stays on the page during the shuffle, so a second tap must not start another one.
    if (std::exchange(randomizing, true)) return;
    for (TurnamentPlayer* slot : slots) slot->randomize();
    MediaMap::getInstance()->stopMusicFade("intro", 1);
    ui::playSound("randomize");
    delayer.addDelay(2.5f, [this] {
        for (TurnamentPlayer* slot : slots) slot->stopRandomize();
        randomizing = false;
        // The save has to be complete before `Changed`, because the new bracket reads nothing
        // else. `randomizing` is cleared only now, so the player cannot leave halfway through the
        // shuffle.
        saveInitData();
        call(Changed);
    });
}

void Turnament::saveInitData() {
    std::vector<FriendId> seating;
    for (const TurnamentPlayer* slot : slots) seating.push_back(slot->getId());
    GData* data = GData::getInstance();
    data->setTurnamentState(state = Running);
    data->setTurnamentMatchId(0);
    data->setTurnamentPlayers(seating);
    data->setTurnamentPlayerStates(std::vector<int>(seating.size(), GData::SlotUndecided));
}

void Turnament::updatePlayersFace() {
    // These ids were taken from the slots themselves, so `slotOf` finds each of them.
    for (const FriendId id : playersWith(GData::SlotLost)) slotOf(id)->setLose();
}

void Turnament::hiliteMatch(int matchId) {
    // Fills in `playerA` and `playerB`, which the owner reads when the match is to be played.
    // Those who have lost are passed along with the seating. Without a second player the
    // constructor fails with the error below.
    path.getMatchPlayersId(matchId, GData::getInstance()->getTurnamentPlayers(), playersWith(GData::SlotLost), playerA,
                           playerB);
    if (playerB == TurnamentPath::none)
        throw AssetError(map->getFile(), "no two players meet in match " + Util::to_string(matchId));

    // Match locations are relative to `lineNode`, so its position is added to get the place on the
    // page.
    add(Sprite::create("turnament_vs.png"), lineNode->getPosition() + path.getMatchLocation(matchId));
    const Vec2 versus = add(Sprite::create("turnament_vs2.png"), {getWidth() / 2, panel.bottom() - 55})->getPosition();
    for (const auto& [id, side] : {std::pair{playerA, -100}, {playerB, 100}}) {
        slotOf(id)->setHilite();
        const Vec2 feet = versus + Vec2{side, -52};
        add(Sprite::create(cast::bust(id)), feet, anchor::bottom)->setScale(0.7f);
        const auto name = ui::label(cast::name(id), 24, palette::gold);
        // Half of the name lies on the shirt, whose pattern would swallow it.
        add(NineSlice::create("round_rect2.png", {10, 10, 4, 4}, {name->getContentSize().width + 20, 30}), feet)
            ->setColor({74, 44, 26});
        add(name, feet)->enableOutline(palette::black, 1);
    }
    addMatchButtons();
}

void Turnament::addMatchButtons() {
    const ui::ButtonStyle style{.color = palette::white};
    Button* start = add(
        ui::captionedButton(ui::Tone::Green, "Mulai", ui::withSound("button1", [this] { call(PlayMatch); }), style));
    const Vec2 inset = ui::middleOf(*start) + 20.0f;
    // While Gimo is still in, the start button stands alone in the middle. Once he is out it moves
    // to the right corner, and the left one offers a restart for a video; the remaining matches
    // can still be played.
    const bool isOut = std::ranges::count(playersWith(GData::SlotLost), cast::gimo) > 0;
    start->setPosition({isOut ? getWidth() - inset.x : getWidth() / 2, inset.y});
    if (!isOut) return;
    add(ui::captionedButton(ui::Tone::Red, "Restart", ui::withSound("button1", [this] { call(VideoWanted); }), style),
        inset);
    add(Sprite::create("video_btn3.png"), inset + Vec2{-50, 40});
}

void Turnament::addTag(const std::string& text, float fontSize, Vec2 at) {
    // The text is created first because its width sets the plate's, and added last so that it lies
    // on top.
    const auto label = ui::label(text, fontSize, {97, 13, 13});
    add(NineSlice::create("round_rect2.png", {10, 10, 4, 4}, {label->getContentSize().width + 20, 40}), at)
        ->setColor(palette::gold);
    add(label, at);
}

void Turnament::addMainButton(const std::string& caption, std::function<void()> click) {
    add(ui::captionedButton(ui::Tone::Green, caption, ui::withSound("button3", std::move(click)),
                            {.color = palette::white, .fontSize = 36}),
        {getWidth() / 2, panel.bottom() - 80});
}

void Turnament::showChampion(FriendId champion) {
    const Vec2 feet{420, panel.bottom() + 390};
    add(Sprite::create(cast::bust(champion, cast::Mood::Happy)), feet, anchor::bottom);
    add(ui::label(cast::name(champion), 28, {60, 99, 35}), feet - Vec2{0, 13});
    addTag("Pemenang", 28, feet + Vec2{0, 140});
    addMainButton("Restart", [this] { restart(); });
    if (champion == cast::gimo) payChampion();
}

void Turnament::payChampion() {
    GData* data = GData::getInstance();
    const int reward = data->getTurnamentReward();
    if (reward <= 0) return;
    // The reward is cleared as it is paid, because the champion's page may be built many times.
    // The first time finds 50 and adds 50 coins and 100 points; the next finds 0 and returns
    // above.
    data->setTurnamentReward(0);
    data->addTotalCoins(reward);
    data->setTurnamentScore(data->getTurnamentScore() + championsScore);
    // This runs inside the constructor, before an owner can listen to the new object, so the
    // report has to wait.
    delayer.addDelay(0.1f, [this] { call(UploadScore); });
}

void Turnament::restart() {
    // Resetting the state is enough: the next draw overwrites the skills, the seating, the match
    // number, the slot states and the reward.
    GData::getInstance()->setTurnamentState(Undrawn);
    call(Changed);
}

void Turnament::onReward() {
    // The restart goes through the delayer instead of running inside the caller's own handling of
    // the reward.
    delayer.addDelay(0, [this] { restart(); });
}

void Turnament::onKeyDown(KeyCode key) {
    if (key != KeyCode::Back || randomizing) return;
    ui::playSound("button2");
    call(Back);
}
