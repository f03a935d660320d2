/*
 * Counts timers down and fires them once. A new entry goes to the back of the list, `update`
 * lowers the times in list order, and an entry that reaches zero is reported to the listener
 * before its callback runs. The `spent` mark joins the methods: whatever takes an entry out sets
 * it, so a pass walking its own copy of the list skips it.
 */
#include "framework/delayer.h"

#include <algorithm>

DelayerCallbackEntry* Delayer::addDelay(float delay, std::function<void()> callback, int id) {
    if (id != noId) remove(id);
    entries.push_back(std::make_shared<DelayerCallbackEntry>(
        DelayerCallbackEntry{.id = id, .remaining = delay, .callback = std::move(callback)}));
    return entries.back().get();
}

void Delayer::addDelay(float delay, std::string name) {
    addDelay(delay, std::function<void()>())->name = std::move(name);
}

void Delayer::remove(int id) {
    const auto found = std::ranges::find(entries, id, &DelayerCallbackEntry::id);
    if (found == entries.end()) return;
    (*found)->spent = true;
    entries.erase(found);
}

void Delayer::clear() {
    for (const auto& entry : entries) entry->spent = true;
    entries.clear();
}

void Delayer::update(float dt, bool paused) {
    // The copy keeps every entry alive, whatever the callbacks do to the list.
    const auto pass = entries;
    for (const auto& entry : pass) {
        if (entry->spent || (paused && !entry->runWhilePaused)) continue;
        entry->remaining -= dt;
        if (entry->remaining > 0) continue;

        // Marked first, so a callback that calls `update` cannot fire this entry again.
        entry->spent = true;
        if (listener) listener->onDelayFired(entry->name);
        if (entry->callback) entry->callback();
    }
    std::erase_if(entries, [](const auto& entry) { return entry->spent; });
}
