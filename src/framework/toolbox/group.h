#pragma once

#include <string>

#include "engine/scene/director.h"

/// A node that can send named events.
class Group : public engine::Node {
public:
    /// The listeners of that name hear it before this returns. Their data is a `const char*` to a copy of the text,
    /// which lasts only as long as the dispatch.
    void dispatchEvent(const std::string& event, std::string data) {
        engine::director().dispatchEvent(event, data.c_str());
    }
};
