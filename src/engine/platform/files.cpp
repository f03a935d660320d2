/*
 * Resolves names against the search folders in order and reads whole files as bytes. `fullPath`
 * does the search, and the reading methods build on it, so a file is looked up afresh on each
 * call.
 */
#include "engine/platform/files.h"

#include <fstream>

#include "engine/platform/errors.h"

namespace engine {

namespace fs = std::filesystem;

Files::Files(std::vector<fs::path> searchFolders, fs::path writableFolder)
    : searchFolders(std::move(searchFolders)), writableFolder(std::move(writableFolder)) {}

std::string Files::fullPath(const std::string& name) const {
    for (const auto& folder : searchFolders) {
        std::error_code error;
        // Joining an absolute name discards `folder`. The error code keeps an unreachable folder
        // from throwing, so the search moves on to the next.
        if (const fs::path path = folder / name; fs::is_regular_file(path, error)) return fs::absolute(path, error);
    }
    return "";
}

std::optional<std::string> Files::tryRead(const std::string& name) const {
    // Opened at the end so that `tellg` gives the size. An empty path, for a file not found, fails
    // to open.
    std::ifstream stream(fullPath(name), std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    std::string content(static_cast<std::size_t>(stream.tellg()), '\0');
    if (!stream.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size()))) return std::nullopt;
    return content;
}

std::string Files::read(const std::string& name) const {
    if (auto content = tryRead(name)) return std::move(*content);
    throw AssetError(name, exists(name) ? "the file cannot be read" : "no such file");
}

// From `maps/a.tmx`, `../img/t.png` gives `img/t.png`.
std::string Files::beside(const std::string& file, const std::string& relative) {
    return (fs::path(file).parent_path() / relative).lexically_normal();
}

}  // namespace engine
