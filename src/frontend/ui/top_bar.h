#pragma once

#include "frontend/ui/buttons.h"
#include "frontend/ui/counters.h"

class ScoreBox;

namespace ui {

/// The controls along the top of the window: the back button, and whatever else a scene adds, each in its usual
/// place. It goes on the overlay, at the origin.
class TopBar final : public engine::Node {
public:
    explicit TopBar(Click onBack);

    CoinCounter* addCoins(int coins);
    /// To the right of the coins.
    ScoreBox* addScore(int score);
    /// These two share the right corner.
    ItemsButton* addItems(Click click);
    engine::Button* addLeaderboard(Click click);

private:
    /// Where the next piece of the row on the left starts.
    float rowEnd;
};

}  // namespace ui
