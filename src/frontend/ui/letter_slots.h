#pragma once

#include <string>
#include <vector>

/// An answer that is being typed: a slot for each of its bytes that is not a blank. A slot is empty, or holds a typed
/// letter, or holds a help letter, which is right and cannot be erased.
class LetterSlots {
public:
    struct Slot {
        char wanted;
        /// Its place in the answer, blanks counted.
        int column;
        /// 0 while it is empty.
        char shown = 0;
        bool isHelp = false;
    };

    explicit LetterSlots(const std::string& answer = "");

    const std::vector<Slot>& getSlots() const { return slots; }
    /// The answer without its blanks.
    std::string getWanted() const;
    /// What the slots show, help letters included and empty slots skipped.
    std::string getShown() const;

    /// Into the first empty slot, if there is one.
    void type(char letter);
    /// The last typed letter.
    void erase();
    void clearTyped();

    bool isHelpFull() const;
    /// Gives away the first slot, or later a random one that is not given away yet, in place of any typed letter.
    /// False when none is left.
    bool revealHelp();
    /// A byte for each slot: its help letter, or a blank.
    std::string getHelpText() const;
    void restoreHelp(const std::string& helpText);

private:
    void reveal(std::size_t index);

    std::vector<Slot> slots;
};
