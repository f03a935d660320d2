#include "frontend/web_pages.h"

#include <cctype>
#include <string>

#include "engine/formats/json.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace web_pages {
namespace {

constexpr const char* configFile = "config.json";

std::string fileURL(const std::string& name) {
    const std::string path = engine::files().fullPath(name);
    if (path.empty()) throw engine::AssetError(name, "no such file");
    constexpr const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path) {
        const bool isPlain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_';
        url += isPlain ? std::string(1, static_cast<char>(c)) : std::string{'%', hex[c / 16], hex[c % 16]};
    }
    return url;
}

void open(const std::string& setting) {
    try {
        const std::string address = engine::loadFlatJson(configFile)[setting].asString();
        if (address.empty()) {
            engine::log::warning("web", "nothing to open: \"" + setting + "\" is empty in " + configFile);
        } else {
            engine::openURL(address.find("://") == std::string::npos ? fileURL(address) : address);
        }
    } catch (const engine::AssetError& error) {
        error.report();
    }
}

}  // namespace

void openStore() {
    open("storePage");
}

void openPrivacyPolicy() {
    open("privacyPage");
}

}  // namespace web_pages
