#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "framework/node_cb.h"

/// The on-screen keyboard of capital letters. It keeps no text: it reports every key to its owner.
class VKeyboard : public NodeCB {
public:
    /// `Letter` comes with the letter's character code.
    enum Code { Letter = 0, Back = 1, Clear = 2 };

    static constexpr float height = 256;

    explicit VKeyboard(float width);

    virtual void keyClick(char letter) { call(Letter, letter); }
    /// A row of letter keys, centred on its origin.
    engine::NodePtr createButtons(std::string_view letters);

protected:
    /// Each is tagged with its letter.
    std::vector<engine::Button*> keys;

private:
    engine::Button* addWideKey(Code code, engine::Vec2 at);
};

/// A keyboard that can be limited to a pool of letters, each to be typed as often as the pool holds it.
class VKeyboard2 final : public VKeyboard {
public:
    using VKeyboard::VKeyboard;

    /// The keys change at the next `onInputCheck`.
    void setLetters(const std::string& letters) { letterPool = letters; }
    /// Lifts the limit.
    void setLetterAll();
    /// Leaves enabled the letters that the pool still has after `typed`. Without a pool it does nothing.
    void onInputCheck(const std::string& typed);
    void disableButton(char letter);

private:
    std::string letterPool;
};
