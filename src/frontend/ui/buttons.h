#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/questions/database_entry.h"
#include "engine/ui/button.h"
#include "frontend/ui/palette.h"

namespace ui {

using Click = std::function<void()>;

/// Plays the sound, then does the rest.
Click withSound(std::string sound, Click click);

/// A picture that has a pressed twin: "NAME.png" and "NAME_down.png".
std::shared_ptr<engine::Button> button(const std::string& picture, Click click,
                                       const std::string& disabledPicture = "");
/// A picture without a twin.
std::shared_ptr<engine::Button> plainButton(const std::string& picture, Click click);

/// The wide leaderboard button. After `click` it tells the analytics and plays its sound.
std::shared_ptr<engine::Button> leaderboardButton(Click click);

/// Green goes on, amber is neutral, red declines: "button1.png" to "button3.png".
enum class Tone { Green = 1, Amber = 2, Red = 3 };

struct ButtonStyle {
    /// 0 for the picture's own.
    float width = 0;
    engine::Color color = palette::black;
    float fontSize = 32;
    /// While disabled it shows the grey twin, rather than its own picture turned grey.
    bool hasGreyTwin = false;
};

/// The chunky button with a caption.
std::shared_ptr<engine::Button> captionedButton(Tone tone, const std::string& caption, Click click,
                                                ButtonStyle style = {});

/// How far apart the buttons of a stack of answers are.
inline constexpr float answerPitch = 70;

/// The wide, pale button whose caption starts at its left.
std::shared_ptr<engine::Button> answerButton(const std::string& caption, float width, Click click);
/// Adds a button for each answer, tagged with the answer's index, stacked upward from `first`.
std::vector<engine::Button*> addAnswerButtons(engine::Node& parent, const DatabaseEntry& question, float width,
                                              engine::Vec2 first, const std::function<void(int index)>& onAnswer);

}  // namespace ui
