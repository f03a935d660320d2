#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Replaces the file so that a crash or a power cut at any moment leaves either the old content or the new.
/// Throws `std::system_error`, and then the old file is untouched.
void writeAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
