#pragma once

#include <string>

#include <pugixml.hpp>

namespace engine {

/// For the engine's own readers. Throws `AssetError`, also when `root` is given and the top element has another name.
pugi::xml_document loadXML(const std::string& file, const std::string& root = "");

}  // namespace engine
