#pragma once

#include <filesystem>

/// The nearest "assets" at or above the program's own folder. Throws `std::runtime_error` when there is none.
std::filesystem::path findShippedAssets();

/// Makes the data folder, and keeps every other instance of the game out of it for as long as it lives: two would
/// overwrite each other's progress.
class DataFolderLock {
public:
    /// Throws `std::runtime_error`.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor;
};
