/*
 * Converts property text to numbers and truth values through one lenient parser, so malformed text
 * yields 0 or false instead of an error.
 */
#include "engine/formats/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Unlike `strtod`, this reads a point as the decimal sign in every locale.
double leadingNumber(const std::string& text) {
    // `from_chars` accepts neither leading blanks nor a plus sign.
    const std::size_t start = text.find_first_not_of(" \t\r\n+");
    if (start == std::string::npos) return 0;
    double number = 0;
    // On failure or overflow `number` keeps its 0.
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

}  // namespace

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped first, since casting a double outside int's range is undefined: `3e9` gives
    // 2147483647.
    return static_cast<int>(std::clamp<double>(leadingNumber(text), Limits::min(), Limits::max()));
}

float Value::asFloat() const {
    const double number = leadingNumber(text);
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

bool Value::asBool() const {
    return text == "true" || leadingNumber(text) != 0;
}

const Value& ValueMap::operator[](const std::string& key) const {
    // Static, so that the returned reference stays valid.
    static const Value absent;
    const auto found = values.find(key);
    return found == values.end() ? absent : found->second;
}

}  // namespace engine
