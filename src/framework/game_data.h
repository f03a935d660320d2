#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// Typed saved values over the engine's settings store. A protected number or list is stored with a time stamp and
/// a digest, so that an edit by hand is noticed: the tamper callback runs, and the read gives 0 or the empty list.
///
/// With auto-flush, every call goes to the settings store. Without, whatever is set or read stays in memory, and
/// `flush` writes all of it.
class GameData {
public:
    explicit GameData(bool autoFlush) : autoFlush(autoFlush) {}

    void setAutoFlush(bool value) { autoFlush = value; }
    void setOntampered(std::function<void()> callback) { ontampered = std::move(callback); }
    void tampered();
    /// Deletes the settings store's file. The caches stay.
    void reset();

    // Plain values.
    void setBoolean(const std::string& key, bool value);
    bool getBoolean(const std::string& key, bool fallback);
    void setRawInt(const std::string& key, int value);
    int getRawInt(const std::string& key, int fallback);
    void setString(const std::string& key, const std::string& value);
    std::string getString(const std::string& key, const std::string& fallback);

    // Protected values.
    void setInt(const std::string& key, int value);
    int getInt(const std::string& key, int fallback);
    /// The separator must be a text that cannot occur in a number.
    void saveArrayInt(const std::string& key, const std::vector<int>& list, const std::string& separator);
    std::vector<int> getArrayInt(const std::string& key);

    void flush();
    /// What was set since the last flush is lost.
    void clearCache();

    // The records of the protected values, past their caches.
    /// A number beyond ±715,827,882 has no room in its record, and is stored as that limit.
    void setIntEncr2(const std::string& key, int value);
    int getIntEncr2(const std::string& key, int fallback);
    void saveArrayInt2(const std::string& key, const std::vector<int>& list, const std::string& separator);
    std::vector<int> getArrayInt2(const std::string& key);
    static std::string encrypt(int number, std::int64_t stamp);

private:
    struct CachedList {
        std::vector<int> numbers;
        std::string separator;
    };

    static void seal(const std::string& key, int number);
    template <class T, class Read>
    T cached(std::map<std::string, T>& cache, const std::string& key, Read read);

    bool autoFlush;
    std::map<std::string, bool> boolCache;
    std::map<std::string, int> intCache;
    std::map<std::string, int> rawIntCache;
    std::map<std::string, std::string> stringCache;
    std::map<std::string, CachedList> listCache;
    std::function<void()> ontampered;
};
