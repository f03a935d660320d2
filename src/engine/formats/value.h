#pragma once

#include <map>
#include <string>

namespace engine {

/// A property read from a file, as text that converts on demand. One that is absent reads as 0 or empty.
class Value {
public:
    Value() = default;
    explicit Value(std::string text, bool isText = true) : text(std::move(text)), written(isText) {}

    const std::string& asString() const { return text; }
    /// Whether the file wrote it as a text, where its format tells texts from numbers; false for one that is absent.
    bool isText() const { return written; }
    /// The number that the text starts with, cut towards zero and limited to an int; else 0.
    int asInt() const;
    /// The finite number that the text starts with; else 0.
    float asFloat() const;
    bool asBool() const;

private:
    std::string text;
    bool written = false;
};

/// Values by key.
class ValueMap {
public:
    bool contains(const std::string& key) const { return values.contains(key); }
    const Value& operator[](const std::string& key) const;
    void set(const std::string& key, std::string text, bool isText = true) {
        values[key] = Value(std::move(text), isText);
    }

private:
    std::map<std::string, Value> values;
};

}  // namespace engine
