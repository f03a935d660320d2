/*
 * Reads a number from the front of a text and cuts texts at a separator; both number functions go
 * through leadingFloat, so they accept the same input in the classic locale.
 */
#include "framework/util.h"

#include <algorithm>
#include <sstream>

namespace Util {
namespace {

std::optional<float> leadingFloat(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    float number = 0;
    if (stream >> number) return number;
    return std::nullopt;
}

}  // namespace

float stringToFloat(const std::string& text) {
    if (const auto number = leadingFloat(text)) return *number;
    throw NotANumber(text);
}

std::optional<int> leadingInt(const std::string& text) {
    // 2^31 is exact as a float while the largest int is not, hence a range open at the top.
    constexpr float limit = 0x1p31f;
    const auto number = leadingFloat(text);
    if (!number || *number < -limit || *number >= limit) return std::nullopt;
    return static_cast<int>(*number);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // A missing separator gives npos, which min turns into the text's end: "a,,b" cut at ","
        // yields "a" and "b".
        const std::size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

}  // namespace Util
