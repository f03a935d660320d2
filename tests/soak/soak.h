#pragma once

#include <cstdlib>

/// `./check soak` asks for the long form of these tests; `./check` runs the short one.
inline int soakSize(int shortForm, int longForm) {
    return std::getenv("GIMO_SOAK") ? longForm : shortForm;
}
