#pragma once

#include <string>

#include "engine/formats/value.h"

namespace engine {

/// Every key of a file that holds one JSON object. Numbers and truth values read as their JSON text, and a null,
/// an array or an object as empty; only a JSON string says `isText`. Throws `AssetError`.
ValueMap loadFlatJson(const std::string& file);

}  // namespace engine
