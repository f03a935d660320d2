#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/media.h"

/// One key of the sound catalogue.
struct MediaMapEntry {
    void addSound(std::string file) { files.push_back(std::move(file)); }
    /// One of the files at random; empty when there is none.
    std::string getSound() const;

    /// Seconds to skip at the start of a sound effect.
    float startOffset = 0;
    std::vector<std::string> files;
};

/// `Media` by key. Each row of the catalogue holds a key, its files between blanks and an optional start offset.
/// A name that is no key is taken as a file name.
class MediaMap final : public Media {
public:
    /// Makes the catalogue of this launch.
    static void create(const std::string& soundDir, const std::string& musicDir, const std::string& catalogue);
    /// Null before `create`.
    static MediaMap* getInstance();

    /// A missing catalogue is an empty one. Throws `engine::AssetError` for a start offset that is not a number.
    MediaMap(const std::string& soundDir, const std::string& musicDir, const std::string& catalogue);

    std::string getFileNameFromMap(const std::string& key) const;
    void getFileData(const std::string& key, std::string& file, float& startOffset) const;
    void preloadAllSounds();

    void preloadSound(const std::string& key) override;
    void preloadMusic(const std::string& key) override;
    int playSound(const std::string& key, float volume = 1) override;
    using Media::stopSound;
    void stopSound(const std::string& key) override;
    void playMusic(const std::string& key, bool loop) override;
    void playMusicFade(const std::string& key, bool loop, float seconds) override;
    void pauseMusic(const std::string& key, float seconds) override;
    void resumeMusic(const std::string& key, float seconds, float volume) override;
    void stopMusic(const std::string& key) override;
    void stopMusicFade(const std::string& key, float seconds) override;

private:
    std::map<std::string, MediaMapEntry> soundMap;
};
