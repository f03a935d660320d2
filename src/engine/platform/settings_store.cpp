/*
 * Keeps settings in memory as typed values and saves them as one JSON object. The constructor
 * loads the file; setters only change `values` and mark them `changed`, and `commit` or
 * `commitNow` writes the whole file through `writeAtomically`. A file that cannot be read is
 * renamed before anything is saved in its place. After a failed save `changed` stays set, so that
 * a later commit tries again.
 */
#include "engine/platform/settings_store.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "engine/formats/json_document.h"
#include "engine/platform/atomic_write.h"
#include "engine/platform/errors.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view tag = "settings";

constexpr std::chrono::steady_clock::duration firstBackOff = std::chrono::seconds(1);
// The waits run 1, 2, 4, 8, 16 and then 30 seconds, as 16 * 2 is cut to this.
constexpr std::chrono::steady_clock::duration longestBackOff = std::chrono::seconds(30);

/// JSON holds only UTF-8, so any other text is stored as this mark (the non-character U+FDD0) and its bytes in hex.
constexpr std::string_view bytesMark = "\xEF\xB7\x90";

// One dump drops invalid bytes and the other puts U+FFFD for them, so the two agree only when
// there are none.
bool isUtf8(const std::string& text) {
    const auto dumped = [&](json::error_handler_t handler) { return json(text).dump(-1, ' ', false, handler); };
    return dumped(json::error_handler_t::ignore) == dumped(json::error_handler_t::replace);
}

// The lone byte E9 is stored as the mark and `e9`. Valid text that itself starts with the mark is
// encoded too, or `decode` would take it for hex.
std::string encode(const std::string& text) {
    const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    if (ascii || (isUtf8(text) && !text.starts_with(bytesMark))) return text;
    std::string stored(bytesMark);
    for (const unsigned char byte : text) stored += fmt::format("{:02x}", byte);
    return stored;
}

// Undoes `encode`. A pair that does not start with a hex digit gives a zero byte, and an odd last
// digit is dropped.
std::string decode(const std::string& stored) {
    if (!stored.starts_with(bytesMark)) return stored;
    std::string text;
    for (std::size_t at = bytesMark.size(); at + 2 <= stored.size(); at += 2) {
        unsigned char byte = 0;
        std::from_chars(stored.data() + at, stored.data() + at + 2, byte, 16);
        text += static_cast<char>(byte);
    }
    return text;
}

// Unsigned is tested first, because `is_number_integer` holds for it as well and a huge value read
// as signed could turn negative. 3000000000 is refused, as is 1.5.
bool isInt(const json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::string readFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file;
    // A folder or a pipe must not be opened: the one has no text, and the other could block.
    if (fs::is_regular_file(path, ignored)) file.open(path, std::ios::binary);
    if (!file.is_open()) throw AssetError(path, "it cannot be opened");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Does not fail on a bad file: it logs the problem and starts with no values. If the rename fails
// too, `unreadable` stays set and `write` tries it again before saving.
SettingsStore::SettingsStore(fs::path path) : path(std::move(path)) {
    try {
        load();
    } catch (const AssetError& error) {
        log::error(tag, error.what());
        // `load` may have stored some entries before it threw.
        values.clear();
        unreadable = true;
    }
    try {
        setAside();
    } catch (const std::system_error& error) {
        log::error(tag, fmt::format("cannot set {} aside: {}", this->path.string(), error.code().message()));
    }
}

void SettingsStore::load() {
    std::error_code ignored;
    // A missing file is a normal first start. The link itself is examined, so a link to nothing
    // counts as present and ends up as unreadable.
    if (fs::symlink_status(path, ignored).type() == fs::file_type::not_found) return;

    const json document = parseJsonObject(path, readFile(path));
    for (const auto& [key, value] : document.items()) {
        Setting& setting = values[decode(key)];
        if (value.is_boolean()) {
            setting = value.get<bool>();
        } else if (isInt(value)) {
            setting = value.get<int>();
        } else if (value.is_string()) {
            setting = decode(value.get<std::string>());
        } else {
            // One unsupported value rejects the whole file, which is then kept aside; skipping the
            // entry would lose it at the next save.
            throw AssetError(path, fmt::format("\"{}\" is not a truth value, a whole number or a text", key));
        }
    }
}

void SettingsStore::setAside() {
    if (!unreadable) return;
    fs::path aside = path.string() + ".unreadable";
    // Tries `.unreadable`, then `.unreadable-2`, `.unreadable-3` and so on, since `rename` would
    // replace an earlier file. Dangling links count as taken.
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    fs::rename(path, aside);
    // Reached only if the rename did not throw.
    unreadable = false;
    log::warning(tag, fmt::format("starting afresh; the unreadable file is kept as {}", aside.string()));
}

// The stored type must match exactly: a setting stored as an int and read as a bool gives the
// fallback, with no conversion.
template <class T>
T SettingsStore::get(const std::string& key, const T& fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

// Marks a change even when the value is the same as before.
void SettingsStore::set(const std::string& key, Setting value) {
    values[key] = std::move(value);
    changed = true;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void SettingsStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

// Keys and texts are both encoded, because `dump` throws on text that is not UTF-8.
std::string SettingsStore::serialize() const {
    json document = json::object();
    for (const auto& [key, setting] : values) {
        json& stored = document[encode(key)];
        std::visit([&](const auto& value) { stored = value; }, setting);
        // The visit stored the raw text; this puts the encoded form in its place.
        if (stored.is_string()) stored = encode(std::get<std::string>(setting));
    }
    return document.dump(2) + '\n';
}

// May be called often: it does nothing without a change, and after a failure it waits until
// `nextTry`.
void SettingsStore::commit() {
    if (changed && (!failing || steadyTime() >= nextTry)) write();
}

// Ignores the wait, for a save that cannot be put off.
void SettingsStore::commitNow() {
    if (changed) write();
}

void SettingsStore::write() {
    try {
        // Comes first so that an unreadable file is not overwritten; if it throws, nothing is
        // written and the failure is handled like any other.
        setAside();
        writeAtomically(path, serialize());
        changed = false;
        // The exchange clears the flag, so the recovery is logged once per run of failures.
        if (std::exchange(failing, false)) log::info(tag, fmt::format("saved {} again", path.string()));
    } catch (const std::system_error& error) {
        // What was set stays owed until there is room. On a full disk every try rebuilds the whole file and makes
        // a file that it removes again, so the tries grow rarer, and the log hears of it once.
        backOff = failing ? std::min(backOff * 2, longestBackOff) : firstBackOff;
        nextTry = steadyTime() + backOff;
        if (!std::exchange(failing, true))
            log::error(tag, fmt::format("cannot save {}: {}", path.string(), error.code().message()));
    }
}

// Dropping `changed` as well keeps the next commit from creating the file again.
void SettingsStore::deleteFile() {
    values.clear();
    changed = false;
    // The file at `path` is then still the one that could not be moved aside, and it is kept.
    if (unreadable) return;
    std::error_code error;
    fs::remove(path, error);
    if (error) log::error(tag, fmt::format("cannot delete {}: {}", path.string(), error.message()));
}

}  // namespace engine
