/*
 * Turns the top dictionary of an XML property list into nested maps of text, stepping through the
 * elements in pairs of a key and its value.
 */
#include "engine/formats/property_list.h"

#include <string_view>

#include "engine/formats/xml.h"
#include "engine/platform/errors.h"

namespace engine {
namespace {

// Bounds the recursion, so that a file cannot exhaust the stack. The top dictionary is level 1, so
// level 32 still loads and level 33 throws.
constexpr int maxDepth = 32;

PropertyList readDictionary(const std::string& file, pugi::xml_node dictionary, int depth) {
    if (depth > maxDepth) throw AssetError(file, "dictionaries are nested too deeply");

    PropertyList list;
    for (auto key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw AssetError(file, "a value has no key");
        const std::string name = key.child_value();
        const auto value = key.next_sibling();
        const std::string kind = value.name();
        // A key at the very end has an empty node for its value, and so an empty name.
        if (kind.empty() || kind == "key") throw AssetError(file, "the key \"" + name + "\" has no value");

        if (kind == "dict") {
            list.dictionaries[name] = readDictionary(file, value, depth + 1);
        } else if (kind == "true" || kind == "false") {
            // A truth value is the element's own name, as it has no content. An array is passed
            // over, and its key is then found in neither map.
            list.values.set(name, kind);
        } else if (kind != "array") {
            list.values.set(name, value.child_value());
        }
    }
    return list;
}

}  // namespace

PropertyList PropertyList::load(const std::string& file) {
    const auto document = loadXML(file, "plist");
    const auto dictionary = document.document_element().child("dict");
    if (!dictionary) throw AssetError(file, "the property list holds no dictionary");
    return readDictionary(file, dictionary, 1);
}

}  // namespace engine
