#include "desktop/folders.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path findShippedAssets() {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (fs::path folder = home; folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code unreadable;
        if (fs::is_directory(folder / "assets", unreadable)) return folder / "assets";
    }
    throw std::runtime_error("there is no folder \"assets\" in or above " + home.string());
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    // The lock is on the folder itself: it needs no right to write, and no crash can leave it behind.
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(error ? error.value() : errno, std::generic_category(),
                                "cannot use " + folder.string() + " as the data folder");
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("Gimo is already running with the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}
