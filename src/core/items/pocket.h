#pragma once

#include <memory>
#include <vector>

#include "core/items/power_up.h"

/// The player's power-up cards. It is saved as a text such as "2,4[7],3": the types, with a friend's id in brackets.
class Pocket {
public:
    static constexpr int capacity = 9;

    static Pocket* getInstance();

    /// Loads the saved cards, and skips those that make no sense.
    Pocket();

    /// Oldest first.
    const std::vector<std::shared_ptr<PowerUp>>& getContent() const { return content; }
    bool isFull() const { return std::ssize(content) >= capacity; }

    /// False, with nothing changed, when the pocket is full.
    bool addContent(std::shared_ptr<PowerUp> card, bool save = true);
    /// Takes the card out and saves. It lives on for as long as the caller holds it.
    void removeContent(std::shared_ptr<PowerUp> card);
    void saveData() const;

private:
    std::vector<std::shared_ptr<PowerUp>> content;
};
