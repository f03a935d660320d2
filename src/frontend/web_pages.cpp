/*
 * Turns a setting into an address to open: one with a scheme passes unchanged, and a bare name
 * becomes a file URL. An empty setting or an `AssetError` ends as an empty string, which `open`
 * skips, so the callers need no error handling of their own.
 */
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
    // The byte must be unsigned: a negative value is outside what `isalnum` accepts and would give
    // a wrong index into `hex`.
    for (const unsigned char c : path) {
        const bool isPlain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_';
        // Other bytes are percent-encoded, so a blank, which is 32, becomes "%20".
        url += isPlain ? std::string(1, static_cast<char>(c)) : std::string{'%', hex[c / 16], hex[c % 16]};
    }
    return url;
}

/// Empty, with the reason in the log, when there is none.
std::string addressOf(const std::string& setting) {
    try {
        const std::string address = engine::loadFlatJson(configFile)[setting].asString();
        if (!address.empty()) return address.find("://") == std::string::npos ? fileURL(address) : address;
        engine::log::warning("web", "there is no page: \"" + setting + "\" is empty in " + configFile);
    } catch (const engine::AssetError& error) {
        error.report();
    }
    return "";
}

void open(const std::string& address) {
    if (!address.empty()) engine::openURL(address);
}

}  // namespace

std::string getStoreAddress() {
    return addressOf("storePage");
}

void openStore() {
    open(getStoreAddress());
}

void openPrivacyPolicy() {
    open(addressOf("privacyPage"));
}

}  // namespace web_pages
