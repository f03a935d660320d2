#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// Hears the parts of an XML file in order.
class SAXDelegate {
public:
    virtual ~SAXDelegate() = default;

    /// `attributes` holds name, value, name, value... and ends with a null.
    virtual void startElement(void* context, const char* name, const char** attributes) = 0;
    virtual void endElement(void* context, const char* name) = 0;
    virtual void textHandler(void* context, const char* text, std::size_t length) = 0;
};

/// `context` is handed to the delegate untouched. Throws `AssetError`.
void parseXML(const std::string& file, SAXDelegate& delegate, void* context = nullptr);

}  // namespace engine
