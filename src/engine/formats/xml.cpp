/*
 * Loads a whole file through `files()` and parses it, turning a syntax error or a wrong top
 * element into an `AssetError` that names the file.
 */
#include "engine/formats/xml.h"

#include <fmt/core.h>

#include "engine/platform/errors.h"
#include "engine/platform/files.h"

namespace engine {

pugi::xml_document loadXML(const std::string& file, const std::string& root) {
    const std::string text = files().read(file);
    // These two bytes open every gzip stream; testing them first gives a clearer message than the
    // parser would.
    if (text.starts_with("\x1f\x8b")) throw AssetError(file, "the file is compressed with gzip: unpack it first");
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw AssetError(file, fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    }
    if (!root.empty() && root != document.document_element().name()) {
        throw AssetError(file, fmt::format("the top element is not <{}>", root));
    }
    // `load_buffer` copied the text, so the document outlives it.
    return document;
}

}  // namespace engine
