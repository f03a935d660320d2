/*
 * Locates the assets from the path of the running executable, and guards the data folder with an
 * `flock` on an open descriptor of it, held from constructor to destructor.
 */
#include "desktop/folders.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace fs = std::filesystem;

fs::path findShippedAssets() {
    // The link names the real executable, so neither the working directory nor a symlink to the
    // program matters. For /a/b/bin/gimo the search takes /a/b/bin, then /a/b, then /a.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {home, home.parent_path(), home.parent_path().parent_path()}) {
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
    if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
        engine::log::warning("host", "cannot write to " + folder.string() + ", so progress will not be saved");
    }
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw std::runtime_error("Gimo is already running with the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}
