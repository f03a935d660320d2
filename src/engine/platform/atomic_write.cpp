/*
 * Replaces a file by writing a temporary one beside it, flushing that to disk and renaming it over
 * the target. The order matters: a rename before the flush could leave the new name on content
 * that a power cut loses. Failures surface as `std::system_error`.
 */
#include "engine/platform/atomic_write.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Owns one file descriptor and closes it on every way out, exceptions included. A failed open
// leaves `number` negative for the caller to test.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

// Reads `errno`, so it must directly follow the system call it judges.
void check(bool succeeded, const char* step) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

void writeDurably(const std::filesystem::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    check(file.number >= 0, "open");
    while (!content.empty()) {
        const ssize_t written = ::write(file.number, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        check(written > 0, "write");
        // `write` may take only part of the content; the loop goes on with the rest.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    check(::fsync(file.number) == 0, "fsync");
}

}  // namespace

void writeAtomically(const std::filesystem::path& path, std::string_view content) {
    // Made absolute because a bare file name has an empty parent path.
    const auto folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // The same folder means the same file system, which `rename` needs.
    const std::string temporary = path.string() + ".tmp";
    try {
        writeDurably(temporary, content);
        check(::rename(temporary.c_str(), path.c_str()) == 0, "rename");
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }

    // Makes the rename last. Not every file system can, and the file is whole either way.
    if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); directory.number >= 0) ::fsync(directory.number);
}

}  // namespace engine
