#pragma once

#include <map>
#include <string>

#include "engine/formats/value.h"

namespace engine {

/// A dictionary of an XML property list: its plain values, and the dictionaries inside it.
struct PropertyList {
    /// Throws `AssetError`.
    static PropertyList load(const std::string& file);

    ValueMap values;
    std::map<std::string, PropertyList> dictionaries;
};

}  // namespace engine
