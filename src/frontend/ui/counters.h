#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "frontend/ui/buttons.h"

namespace ui {

/// A coin with a number beside it: a balance, a price or a prize.
class CoinCounter final : public engine::Sprite {
public:
    explicit CoinCounter(int coins);

    void setCoins(int coins);

private:
    engine::Label* number;
};

/// The small school bag that opens the pocket, with a badge for the number of cards in it. It is centred on its
/// position.
class ItemsButton final : public engine::Node {
public:
    enum class WhenEmpty { HideBadge, ShowZero };

    explicit ItemsButton(Click click, WhenEmpty whenEmpty = WhenEmpty::HideBadge);

    /// Counts the cards anew.
    void refresh();

private:
    WhenEmpty whenEmpty;
    engine::Sprite* badge;
    engine::Label* number;
};

/// A dot for each question of a round, in a row centred on its position.
class ProgressDots final : public engine::Node {
public:
    enum class Mark { ToCome, Right, Wrong, Played, Current = Wrong };

    explicit ProgressDots(int count);

    /// An index outside the row is ignored.
    void setMark(int index, Mark mark);

private:
    std::vector<engine::Sprite*> dots;
};

}  // namespace ui
