/*
 * Lets sounds and music be played by a key instead of a file name. The constructor reads the
 * catalogue into `soundMap`; the overrides turn a key into a file name and pass that to the same
 * method of `Media`. A key without an entry is used as the file name itself, so plain names work
 * too. `getInstance` gives null until `create` has run.
 */
#include "framework/media_map.h"

#include "engine/audio/audio.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/platform/system.h"
#include "framework/csv_parser.h"
#include "framework/util.h"

namespace {

enum Column { KeyColumn, FilesColumn, OffsetColumn };

std::unique_ptr<MediaMap> instance;

// An empty cell, or a row without this column, means a start at 0.
float readOffset(const std::string& cell, const std::string& catalogue) {
    try {
        return cell.empty() ? 0 : Util::stringToFloat(cell);
    } catch (const Util::NotANumber&) {
        throw engine::AssetError(catalogue, "the start offset \"" + cell + "\" is not a number");
    }
}

}  // namespace

// With several files, each call draws anew. No files give an empty name, for which
// `Media::playSound` starts nothing.
std::string MediaMapEntry::getSound() const {
    if (files.empty()) return "";
    if (files.size() == 1) return files.front();
    return files[engine::random::integer(0, static_cast<int>(files.size()) - 1)];
}

void MediaMap::create(const std::string& soundDir, const std::string& musicDir, const std::string& catalogue) {
    // If the constructor throws over a bad offset, the assignment is not reached and the earlier
    // map stays. Otherwise the earlier map is destroyed, and pointers to it are no longer valid.
    instance = std::make_unique<MediaMap>(soundDir, musicDir, catalogue);
    engine::atShutdown([] { instance.reset(); });
}

MediaMap* MediaMap::getInstance() {
    return instance.get();
}

MediaMap::MediaMap(const std::string& soundDir, const std::string& musicDir, const std::string& catalogue)
    : Media(soundDir, musicDir) {
    const CSVParser csv(engine::files().tryRead(catalogue).value_or(""));
    for (int row = 0; row < csv.getNumRows(); ++row) {
        // Read before the key is checked, so a bad offset throws even in a row without a key.
        MediaMapEntry entry{.startOffset = readOffset(csv.getText(row, OffsetColumn), catalogue)};
        const std::string& key = csv.getText(row, KeyColumn);
        if (key.empty()) continue;
        for (const std::string& file : Util::split(csv.getText(row, FilesColumn), " ")) entry.addSound(file);
        // Does not overwrite: of two rows with the same key, the first counts.
        soundMap.try_emplace(key, std::move(entry));
    }
}

std::string MediaMap::getFileNameFromMap(const std::string& key) const {
    const auto found = soundMap.find(key);
    return found == soundMap.end() ? key : found->second.getSound();
}

void MediaMap::getFileData(const std::string& key, std::string& file, float& startOffset) const {
    const auto found = soundMap.find(key);
    startOffset = found == soundMap.end() ? 0 : found->second.startOffset;
    file = getFileNameFromMap(key);
}

void MediaMap::preloadAllSounds() {
    for (const auto& [key, entry] : soundMap) preloadSound(key);
}

void MediaMap::preloadSound(const std::string& key) {
    Media::preloadSound(getFileNameFromMap(key));
}

void MediaMap::preloadMusic(const std::string& key) {
    Media::preloadMusic(getFileNameFromMap(key));
}

int MediaMap::playSound(const std::string& key, float volume) {
    std::string file;
    float startOffset = 0;
    getFileData(key, file, startOffset);
    const int audioId = Media::playSound(file, volume);
    // The position is set after the start, because it needs the id of the play.
    engine::audio().setCurrentTime(audioId, startOffset);
    return audioId;
}

void MediaMap::stopSound(const std::string& key) {
    Media::stopSound(getFileNameFromMap(key));
}

void MediaMap::playMusic(const std::string& key, bool loop) {
    Media::playMusic(getFileNameFromMap(key), loop);
}

void MediaMap::playMusicFade(const std::string& key, bool loop, float seconds) {
    Media::playMusicFade(getFileNameFromMap(key), loop, seconds);
}

void MediaMap::pauseMusic(const std::string& key, float seconds) {
    Media::pauseMusic(getFileNameFromMap(key), seconds);
}

void MediaMap::resumeMusic(const std::string& key, float seconds, float volume) {
    Media::resumeMusic(getFileNameFromMap(key), seconds, volume);
}

void MediaMap::stopMusic(const std::string& key) {
    // Without the qualifier, the virtual call would come back to this method and recurse without
    // end.
    Media::stopMusic(getFileNameFromMap(key));
}

void MediaMap::stopMusicFade(const std::string& key, float seconds) {
    Media::stopMusicFade(getFileNameFromMap(key), seconds);
}
