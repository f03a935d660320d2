/*
 * Parses JSON files whose root is an object, turning the library's exceptions into asset errors
 * that carry the file's name, and flattens such an object into text values.
 */
#include "engine/formats/json.h"

#include "engine/formats/json_document.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"

namespace engine {

nlohmann::json parseJsonObject(const std::string& file, const std::string& text) {
    try {
        auto document = nlohmann::json::parse(text);
        if (!document.is_object()) throw AssetError(file, "it is not a JSON object");
        return document;
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(file, error.what());
    }
}

ValueMap loadFlatJson(const std::string& file) {
    const auto document = parseJsonObject(file, files().read(file));
    ValueMap values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.set(key, value.get<std::string>());
        } else {
            // Dumping a null would store the word "null", and an array its whole source, so both
            // are emptied first. The last argument marks the value as not being a JSON string.
            values.set(key, value.is_structured() || value.is_null() ? "" : value.dump(), false);
        }
    }
    return values;
}

}  // namespace engine
