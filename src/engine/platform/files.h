#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds the game's files in a list of folders, the first match winning, and knows the one folder it may write to.
class Files {
public:
    Files(std::vector<std::filesystem::path> searchFolders, std::filesystem::path writableFolder);

    /// The full path of a file, or the empty text when there is none. An absolute name is taken as it is.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }

    std::optional<std::string> tryRead(const std::string& name) const;
    /// Throws `AssetError` when the file is missing or unreadable.
    std::string read(const std::string& name) const;

    const std::filesystem::path& getWritableFolder() const { return writableFolder; }

    /// The name of a file that `file` refers to as `relative`.
    static std::string beside(const std::string& file, const std::string& relative);

private:
    std::vector<std::filesystem::path> searchFolders;
    std::filesystem::path writableFolder;
};

Files& files();

}  // namespace engine
