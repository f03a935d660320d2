#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// For the engine's own readers. Throws `AssetError` unless `text`, the content of `file`, is one JSON object.
nlohmann::json parseJsonObject(const std::string& file, const std::string& text);

}  // namespace engine
