#pragma once

#include <functional>
#include <string>

namespace Vanto {

/// Relays analytics events to one callback, with underscores for the blanks and dashes in their names.
class EventTracker {
public:
    using Callback = std::function<void(const std::string& name, int value)>;

    static EventTracker* getInstance();

    void setCallback(Callback value) { callback = std::move(value); }
    /// Without a callback the event is dropped.
    void trackEvent(const std::string& name, int value = 1);

    /// What was put in is not searched again. An empty `search` replaces nothing.
    static void ReplaceStringInPlace(std::string& subject, const std::string& search, const std::string& replacement);

private:
    Callback callback;
};

}  // namespace Vanto
