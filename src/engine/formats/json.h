#pragma once

#include <string>

#include "engine/formats/value.h"

namespace engine {

/// The texts, numbers and truth values of a file that holds one JSON object. Throws `AssetError`.
ValueMap loadFlatJson(const std::string& file);

}  // namespace engine
