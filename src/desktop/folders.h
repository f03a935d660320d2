#pragma once

#include <filesystem>

/// The nearest "assets" in the program's own folder or in the two above it, which is how far a build lies from the
/// source tree's. Any higher one would be a stranger's. Throws `std::runtime_error` when there is none.
std::filesystem::path findShippedAssets();

/// Makes the data folder, and keeps every other instance of the game out of it for as long as it lives: two would
/// overwrite each other's progress.
class DataFolderLock {
public:
    /// Throws `std::runtime_error` when another instance has the folder. One that cannot be written to only gets a
    /// warning, since the game can be played without a save.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor;
};
