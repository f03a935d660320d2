/*
 * Keeps saved values in memory or in the settings store, as auto-flush decides, and guards numbers
 * and lists with a digest. A guarded value spans several records, named by the key plus a suffix:
 * value, stamp and digest, and for a list also the separator. Writing calls `seal`, which takes a
 * stamp and derives the digest from it; reading derives the digest again and calls `tampered` when
 * the two differ.
 */
#include "framework/game_data.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "framework/md5.h"
#include "framework/util.h"

using engine::settingsStore;

namespace {

// Part of the file format: with other values every existing save fails its check, and is wiped.
constexpr int multiplier = 3;
constexpr int digestOffset = 17081945;
constexpr std::uint32_t weightOffset = 5;

// The largest number whose product still fits an int: 715,827,882 * 3 = 2,147,483,646.
constexpr int largestNumber = std::numeric_limits<int>::max() / multiplier;

constexpr auto valueSuffix = "q";
constexpr auto stampSuffix = "w";
constexpr auto digestSuffix = "e";
constexpr auto separatorSuffix = "dlm";
constexpr auto defaultSeparator = "|";

// Weights by position let the digest notice a change of order: {4, 7} gives 4 * 5 + 7 * 6 = 62,
// but {7, 4} gives 59. Unsigned arithmetic lets a large sum wrap around, where a signed one would
// be undefined.
int weightedSum(const std::vector<int>& list) {
    std::uint32_t sum = 0;
    std::uint32_t weight = weightOffset;
    for (const int number : list) sum += static_cast<std::uint32_t>(number) * weight++;
    return static_cast<int>(sum);
}

std::optional<std::vector<int>> parseList(const std::string& text, const std::string& separator) {
    std::vector<int> list;
    for (const std::string& piece : Util::split(text, separator)) {
        int number = 0;
        // A piece that starts with no number, or with one too large for an int, spoils the whole
        // list, and `getArrayInt2` reports tampering.
        if (!(std::istringstream(piece) >> number)) return std::nullopt;
        list.push_back(number);
    }
    return list;
}

}  // namespace

// Without auto-flush the first read is kept, even if it gave the fallback: a later call with
// another fallback still gets the first one, and `flush` writes it out.
template <class T, class Read>
T GameData::cached(std::map<std::string, T>& cache, const std::string& key, Read read) {
    if (autoFlush) return read();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    return cache.insert_or_assign(key, read()).first->second;
}

void GameData::tampered() {
    if (ontampered) ontampered();
}

// Without `clearCache`, a later `flush` would write the cached values into the store again.
void GameData::reset() {
    settingsStore().deleteFile();
}

void GameData::setBoolean(const std::string& key, bool value) {
    if (autoFlush) return settingsStore().setBool(key, value);
    boolCache[key] = value;
}

bool GameData::getBoolean(const std::string& key, bool fallback) {
    return cached(boolCache, key, [&] { return settingsStore().getBool(key, fallback); });
}

void GameData::setRawInt(const std::string& key, int value) {
    if (autoFlush) return settingsStore().setInt(key, value);
    rawIntCache[key] = value;
}

int GameData::getRawInt(const std::string& key, int fallback) {
    return cached(rawIntCache, key, [&] { return settingsStore().getInt(key, fallback); });
}

void GameData::setString(const std::string& key, const std::string& value) {
    if (autoFlush) return settingsStore().setString(key, value);
    stringCache[key] = value;
}

std::string GameData::getString(const std::string& key, const std::string& fallback) {
    return cached(stringCache, key, [&] { return settingsStore().getString(key, fallback); });
}

void GameData::setInt(const std::string& key, int value) {
    if (autoFlush) return setIntEncr2(key, value);
    intCache[key] = value;
}

int GameData::getInt(const std::string& key, int fallback) {
    return cached(intCache, key, [&] { return getIntEncr2(key, fallback); });
}

void GameData::saveArrayInt(const std::string& key, const std::vector<int>& list, const std::string& separator) {
    if (autoFlush) return saveArrayInt2(key, list, separator);
    listCache[key] = {list, separator};
}

std::vector<int> GameData::getArrayInt(const std::string& key) {
    // Fetches the separator too, because `flush` also writes back lists that were only read, and
    // must join them as before.
    const auto read = [&] {
        return CachedList{getArrayInt2(key), settingsStore().getString(key + separatorSuffix, defaultSeparator)};
    };
    return cached(listCache, key, read).numbers;
}

// Call it before turning auto-flush on: after that it returns at once, and the cached values stay
// unwritten.
void GameData::flush() {
    if (autoFlush) return;
    for (const auto& [key, value] : boolCache) settingsStore().setBool(key, value);
    for (const auto& [key, value] : intCache) setIntEncr2(key, value);
    for (const auto& [key, value] : rawIntCache) settingsStore().setInt(key, value);
    for (const auto& [key, value] : stringCache) settingsStore().setString(key, value);
    // Lists go last: reading one leaves its old records in the two plain caches above.
    for (const auto& [key, list] : listCache) saveArrayInt2(key, list.numbers, list.separator);
}

void GameData::clearCache() {
    boolCache.clear();
    intCache.clear();
    rawIntCache.clear();
    stringCache.clear();
    listCache.clear();
}

void GameData::setIntEncr2(const std::string& key, int value) {
    const int product = std::clamp(value, -largestNumber, largestNumber) * multiplier;
    settingsStore().setInt(key + valueSuffix, product);
    seal(key, product);
}

int GameData::getIntEncr2(const std::string& key, int fallback) {
    const int stamp = settingsStore().getInt(key + stampSuffix, 0);
    if (stamp == 0) {
        // A number without a stamp counts as never saved. The fallback goes through `setInt`, so
        // with auto-flush this read also writes and seals it.
        setInt(key, fallback);
        return fallback;
    }
    const int product = settingsStore().getInt(key + valueSuffix, 0);
    // `setIntEncr2` stores a multiple of 3, so the division gives the number back exactly: 7 is
    // stored as 21.
    if (encrypt(product, stamp) == settingsStore().getString(key + digestSuffix, "")) return product / multiplier;
    tampered();
    return 0;
}

void GameData::saveArrayInt2(const std::string& key, const std::vector<int>& list, const std::string& separator) {
    std::string text;
    for (const int number : list) {
        if (!text.empty()) text += separator;
        text += Util::to_string(number);
    }
    settingsStore().setString(key + valueSuffix, text);
    seal(key, weightedSum(list));
    settingsStore().setString(key + separatorSuffix, separator);
}

std::vector<int> GameData::getArrayInt2(const std::string& key) {
    const int stamp = getRawInt(key + stampSuffix, 0);
    const std::string text = getString(key + valueSuffix, "");
    // A list never saved and one saved empty look alike here, and neither counts as tampering.
    if (text.empty()) return {};

    const std::string digest = getString(key + digestSuffix, "");
    const auto list = parseList(text, getString(key + separatorSuffix, defaultSeparator));
    if (list && encrypt(weightedSum(*list), stamp) == digest) return *list;
    tampered();
    return {};
}

// The 64-bit stamp widens the sum, so the int stamps passed here cannot make it overflow. The
// product 21 with the stamp 1,700,000,000 gives the digest of 1682918076.
std::string GameData::encrypt(int number, std::int64_t stamp) {
    return md5(Util::to_string(stamp + number - digestOffset));
}

void GameData::seal(const std::string& key, int number) {
    const int stamp = static_cast<int>(engine::unixTime());
    settingsStore().setInt(key + stampSuffix, stamp);
    settingsStore().setString(key + digestSuffix, encrypt(number, stamp));
}
