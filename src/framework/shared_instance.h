#pragma once

#include <memory>

#include "engine/platform/system.h"

/// The one `T` of this launch: made on first use, and ended with the engine.
template <class T>
T* sharedInstance() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        engine::atShutdown([] { instance.reset(); });
    }
    return instance.get();
}
