#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Util {

/// A text was needed as a number and is none. The message is that text.
class NotANumber : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <std::integral T>
std::string to_string(T value) {
    return std::to_string(value);
}

/// The number at the start of the text, after any white space; the rest is ignored. Throws `NotANumber`.
float stringToFloat(const std::string& text);
/// The same number cut towards zero; nothing when there is none, or when it is too large for an int.
std::optional<int> leadingInt(const std::string& text);

/// The pieces between the separators, without the empty ones. An empty separator cuts nothing.
std::vector<std::string> split(const std::string& text, const std::string& separator);

}  // namespace Util
