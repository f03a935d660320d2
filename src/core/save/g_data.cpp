/*
 * Maps the game's progress and switches to keys in one `GameData` store, with defaults for
 * numbers, switches and texts not yet written. A getter and its setter meet only through the key,
 * so both must use the same one. Lists are changed by reading the whole list, editing the copy and
 * storing it again. The store's tamper handler ends the run, whereas a wrong digit sum only
 * empties the pocket.
 */
#include "core/save/g_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/errors.h"
#include "framework/shared_instance.h"
#include "framework/util.h"

namespace {

constexpr auto separator = "|";

/// As they stand in the players' files.
namespace key {

constexpr auto coins = "tttnnnc";
constexpr auto musicOn = "music_on";
constexpr auto soundOn = "sound_on";
constexpr auto signedIn = "google";
constexpr auto levelProgress = "slp";
constexpr auto adventureTotal = "addvvttlcc";
constexpr auto duelRound = "ddllrrdd2";
constexpr auto duelOpponents = "dopppss1";
constexpr auto duelTotal = "dwwlttcrkkk";
constexpr auto riddle = "hmrr_rreed";
constexpr auto humorTotal = "ghhmttsc";
constexpr auto turnamentState = "445trnmmsstt6";
constexpr auto turnamentPlayers = "2323tmmnprrlyy";
constexpr auto turnamentSlotStates = "2323pllddstts";
constexpr auto turnamentMatch = "2323mthhidd";
constexpr auto turnamentReward = "trrrewwn";
constexpr auto turnamentTotal = "trnmmnsccoo";
constexpr auto turnamentQuestion = "trmnpllsiwwd";
constexpr auto pocket = "pwu";
constexpr auto pocketSum = "smmpw";

// Level 3 is stored under "adllsck3", so renumbering the levels would hand old scores to other
// levels.
std::string bestScore(int level) {
    return "adllsck" + Util::to_string(level);
}

std::string collectedCards(int level) {
    return "cllpuu" + Util::to_string(level) + "1233";
}

std::string riddleHelp(int index) {
    return "hmpprrhllpp" + Util::to_string(index);
}

std::string turnamentSkill(FriendId id) {
    return "tmrnnqqqii" + Util::to_string(id);
}

}  // namespace key

// Adds in 64 bits, where two `int` values cannot overflow, then clamps: 2147483647 plus 1 stays
// 2147483647 rather than turning negative.
int addWithoutOverflow(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

GData* GData::getInstance() {
    return sharedInstance<GData>();
}

GData::GData() {
    // The deletion has to come before the throw, which leaves the handler at once. The handler
    // holds `this`, so a copied `GData` would have a store that calls back into the original.
    store.setOntampered([this] {
        store.reset();
        throw engine::FatalError(
            "the saved game failed its integrity check and was deleted; the next launch starts a new game");
    });
}

void GData::flush() {
    store.flush();
    store.clearCache();
}

int GData::getTotalCoins() {
    return store.getInt(key::coins, 0);
}

// Clamps at the ends of `int` but not at zero, so an unchecked spend of 50 from 30 coins would
// store -20.
void GData::addTotalCoins(int delta) {
    store.setInt(key::coins, addWithoutOverflow(getTotalCoins(), delta));
}

bool GData::isMusicOn() {
    return store.getBoolean(key::musicOn, true);
}

void GData::setMusicOn(bool on) {
    store.setBoolean(key::musicOn, on);
}

bool GData::isSoundOn() {
    return store.getBoolean(key::soundOn, true);
}

void GData::setSoundOn(bool on) {
    store.setBoolean(key::soundOn, on);
}

bool GData::isGoogleSignIn() {
    return store.getBoolean(key::signedIn, false);
}

void GData::setGoogleSignIn(bool signedIn) {
    store.setBoolean(key::signedIn, signedIn);
}

int GData::getLevelProgress() {
    return store.getInt(key::levelProgress, 1);
}

void GData::setLevelProgress(int level) {
    store.setInt(key::levelProgress, level);
}

int GData::getAdvScore(int level) {
    return store.getInt(key::bestScore(level), 0);
}

void GData::setAdvScore(int level, int score) {
    store.setInt(key::bestScore(level), score);
}

int GData::getAdvTotalScore() {
    return store.getInt(key::adventureTotal, 0);
}

void GData::setAdvTotalScore(int score) {
    store.setInt(key::adventureTotal, score);
}

std::vector<int> GData::getCollectedPowerUp(int level) {
    return store.getArrayInt(key::collectedCards(level));
}

// Appends without looking for `objectId`, so an id that is collected twice is also stored twice.
void GData::collectPowerUp(int level, int objectId) {
    std::vector<int> collected = getCollectedPowerUp(level);
    collected.push_back(objectId);
    store.saveArrayInt(key::collectedCards(level), collected, separator);
}

int GData::getDuelRound() {
    return store.getInt(key::duelRound, 0);
}

void GData::incDuelRound() {
    store.setInt(key::duelRound, getDuelRound() + 1);
}

std::vector<FriendId> GData::getDuelOpponents() {
    std::vector<FriendId> opponents = store.getArrayInt(key::duelOpponents);
    // An empty list is ambiguous: the duel has not begun, or everyone is beaten. Round 0 decides
    // for the first and stores the full cast. After the last win of round 0, `incDuelRound`
    // therefore has to run before the next read, or the opponents come back.
    if (opponents.empty() && getDuelRound() == 0) return restartDuelOpponents();
    return opponents;
}

void GData::setDuelOpponent(const std::vector<FriendId>& opponents) {
    store.saveArrayInt(key::duelOpponents, opponents, separator);
}

std::vector<FriendId> GData::restartDuelOpponents() {
    std::vector<FriendId> opponents(cast::opponents.begin(), cast::opponents.end());
    setDuelOpponent(opponents);
    return opponents;
}

// Goes through `getDuelOpponents`, so on a new save the full cast is stored first and then loses
// `id`. The round is not advanced here, even when the list runs empty.
void GData::setDuelOpponentLost(FriendId id) {
    std::vector<FriendId> opponents = getDuelOpponents();
    std::erase(opponents, id);
    setDuelOpponent(opponents);
}

int GData::getDuelTotalScore() {
    return store.getInt(key::duelTotal, 0);
}

void GData::setDuelTotalScore(int score) {
    store.setInt(key::duelTotal, score);
}

int GData::getHumorID() {
    return store.getRawInt(key::riddle, 0);
}

void GData::setHumorID(int index) {
    store.setRawInt(key::riddle, index);
}

int GData::getHumorTotalScore() {
    return store.getInt(key::humorTotal, 0);
}

void GData::setHumorTotalScore(int score) {
    store.setInt(key::humorTotal, score);
}

std::string GData::getHumorHelp(int index) {
    return store.getString(key::riddleHelp(index), "");
}

void GData::setHumorHelp(int index, const std::string& text) {
    store.setString(key::riddleHelp(index), text);
}

int GData::getTurnamentState() {
    return store.getInt(key::turnamentState, 0);
}

void GData::setTurnamentState(int state) {
    store.setInt(key::turnamentState, state);
}

std::vector<FriendId> GData::getTurnamentPlayers() {
    return store.getArrayInt(key::turnamentPlayers);
}

void GData::setTurnamentPlayers(const std::vector<FriendId>& players) {
    store.saveArrayInt(key::turnamentPlayers, players, separator);
}

std::vector<int> GData::getTurnamentPlayerStates() {
    return store.getArrayInt(key::turnamentSlotStates);
}

void GData::setTurnamentPlayerStates(const std::vector<int>& states) {
    store.saveArrayInt(key::turnamentSlotStates, states, separator);
}

void GData::markSlot(FriendId id, SlotState state) {
    const std::vector<FriendId> players = getTurnamentPlayers();
    std::vector<int> states = getTurnamentPlayerStates();
    // Players and states are parallel lists. With players 7, 4, 9 and states 0, 0, 0, marking 4 as
    // won finds slot 1 and gives 0, 1, 0. For an unknown id `slot` equals the number of players,
    // and the next line returns without a write.
    const auto slot = std::ranges::find(players, id) - players.begin();
    if (slot >= std::ssize(players) || slot >= std::ssize(states)) return;
    states[slot] = state;
    setTurnamentPlayerStates(states);
}

int GData::getTurnamentMatchId() {
    return store.getInt(key::turnamentMatch, 0);
}

void GData::setTurnamentMatchId(int id) {
    store.setInt(key::turnamentMatch, id);
}

int GData::getTurnamentReward() {
    return store.getInt(key::turnamentReward, 0);
}

void GData::setTurnamentReward(int coins) {
    store.setInt(key::turnamentReward, coins);
}

int GData::getTurnamentScore() {
    return store.getInt(key::turnamentTotal, 0);
}

void GData::setTurnamentScore(int score) {
    store.setInt(key::turnamentTotal, score);
}

int GData::getTurnamentPlayerQuestionID() {
    return store.getInt(key::turnamentQuestion, 0);
}

void GData::setTurnamentPlayerQuestionID(int position) {
    store.setInt(key::turnamentQuestion, position);
}

int GData::getTurnamentIQ(FriendId id) {
    return store.getInt(key::turnamentSkill(id), 0);
}

void GData::setTurnamentIQ(FriendId id, int skill) {
    store.setInt(key::turnamentSkill(id), skill);
}

std::string GData::getPowerups() {
    std::string text = store.getString(key::pocket, "");
    // Empty text is accepted before the sum is compared, so a new save passes. For the same reason
    // a mismatch needs to clear only the text and can leave the old sum in place.
    if (text.empty() || store.getInt(key::pocketSum, 0) == findSum(text)) return text;
    store.setString(key::pocket, "");
    return "";
}

// Text and sum have to be written as a pair, since `getPowerups` discards text whose sum does not
// match.
void GData::savePowerUps(const std::string& text) {
    store.setString(key::pocket, text);
    store.setInt(key::pocketSum, findSum(text));
}

// In "3:12|4" the runs are 3, 12 and 4, which makes 19. Characters other than digits, a minus sign
// included, only end a run.
int GData::findSum(const std::string& text) {
    // Unsigned, because its overflow wraps by definition while that of `int` is undefined.
    std::uint32_t sum = 0;
    std::uint32_t run = 0;
    for (const char byte : text) {
        if (byte >= '0' && byte <= '9') {
            run = run * 10 + (byte - '0');
        } else {
            sum += run;
            run = 0;
        }
    }
    // Text that ends in a digit leaves its last run unadded, so it is added here.
    return static_cast<int>(sum + run);
}
