#include "engine/formats/sax_parser.h"

#include <cstring>
#include <vector>

#include "engine/formats/xml.h"

namespace engine {
namespace {

void enter(pugi::xml_node node, SAXDelegate& delegate, void* context) {
    if (node.type() != pugi::node_element) {
        delegate.textHandler(context, node.value(), std::strlen(node.value()));
        return;
    }
    std::vector<const char*> attributes;
    for (const auto attribute : node.attributes()) {
        attributes.push_back(attribute.name());
        attributes.push_back(attribute.value());
    }
    attributes.push_back(nullptr);
    delegate.startElement(context, node.name(), attributes.data());
}

/// Closes the node and every ancestor that ends with it, and gives the node that follows.
pugi::xml_node leave(pugi::xml_node node, SAXDelegate& delegate, void* context) {
    for (; node; node = node.parent()) {
        if (node.type() == pugi::node_element) delegate.endElement(context, node.name());
        if (node.next_sibling()) return node.next_sibling();
    }
    return {};
}

}  // namespace

void parseXML(const std::string& file, SAXDelegate& delegate, void* context) {
    const auto document = loadXML(file);
    // A loop, not recursion: the file decides how deep this goes.
    for (auto node = document.first_child(); node;) {
        enter(node, delegate, context);
        node = node.first_child() ? node.first_child() : leave(node, delegate, context);
    }
}

}  // namespace engine
