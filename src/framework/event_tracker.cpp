/*
 * Rewrites the name of an event and hands it to the callback, so "level-1 done" arrives as
 * "level_1_done".
 */
#include "framework/event_tracker.h"

#include "framework/shared_instance.h"

namespace Vanto {

EventTracker* EventTracker::getInstance() {
    return sharedInstance<EventTracker>();
}

void EventTracker::trackEvent(const std::string& name, int value) {
    std::string normalised = name;
    ReplaceStringInPlace(normalised, " ", "_");
    ReplaceStringInPlace(normalised, "-", "_");
    if (callback) callback(normalised, value);
}

void EventTracker::ReplaceStringInPlace(std::string& subject, const std::string& search,
                                        const std::string& replacement) {
    if (search.empty()) return;
    // Continues behind the inserted text, so a replacement that contains `search` cannot loop
    // forever: "a" to "aa" turns "aba" into "aabaa".
    for (auto at = subject.find(search); at != std::string::npos; at = subject.find(search, at + replacement.size())) {
        subject.replace(at, search.size(), replacement);
    }
}

}  // namespace Vanto
