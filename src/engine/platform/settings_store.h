#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The key-value store that survives a restart: one flat JSON object in one file. Sets stay in memory until
/// `commit` replaces the file in one piece, so a crash never leaves half of a frame's writes.
class SettingsStore {
public:
    /// Reads the file. One that cannot be read is set aside under another name, with a message.
    explicit SettingsStore(std::filesystem::path path);

    /// A key that is absent, or holds another kind of value, gives the fallback.
    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    /// Writes the file if something was set since it was last written. A failure keeps the old file, is logged,
    /// and leaves the sets pending. Until a write lands again, a commit waits before it tries: a second after the
    /// first failure, then twice as long after each further one, up to half a minute.
    void commit();
    /// The same without the wait: for going to the background and for the end, after which no commit may come.
    void commitNow();

    /// Deletes the file and forgets every value, so that it does not come back unless something is set again.
    void deleteFile();

    const std::filesystem::path& getPath() const { return path; }

private:
    using Setting = std::variant<bool, int, std::string>;

    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Setting value);
    void load();
    void setAside();
    std::string serialize() const;
    void write();

    std::filesystem::path path;
    std::map<std::string, Setting> values;
    bool changed = false;
    /// The last write failed; cleared by the next one that succeeds.
    bool failing = false;
    std::chrono::steady_clock::duration backOff{};
    std::chrono::steady_clock::time_point nextTry;
    /// The file under `path` could not be read, and is still in the way.
    bool unreadable = false;
};

SettingsStore& settingsStore();

}  // namespace engine
