#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace engine {

/// The tile numbers in a tile layer's <data>, in any of its encodings. Throws `AssetError` unless there are `count`.
std::vector<std::uint32_t> decodeCells(const std::string& file, pugi::xml_node layer, std::size_t count);

}  // namespace engine
