#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/host/host.h"
#include "support/player.h"

/// A `Player` with the whole game in front of it, which also stands in for the host: it delivers the shipped
/// questions and notes every request. Tests speak as the host through the `bridge::` functions, which the next step
/// delivers.
class GamePlayer : public Player, private Host {
public:
    ~GamePlayer() override { stop(); }

    /// Starts the game, with no video ready; the splash is on the screen.
    void launch();
    /// Leaves as a host does, through the background step, and launches again.
    void restart();
    App& app() { return *runningApp; }

    /// These launch the game if need be.
    void goToTitle();
    void goToModeSelect();
    /// By the caption on its card.
    void openMode(const std::string& caption);

    int coins() const;
    /// The tracks that are audible now, by name.
    std::vector<std::string> music() const;

    /// The shipped question (or riddle) whose text is on the screen; null for none.
    Question shownQuestion() const;
    /// Taps the right answer of the shown question, or a wrong one that is still on the screen.
    void answer(bool rightly);
    /// On the on-screen keyboard; blanks are skipped.
    void type(const std::string& letters);

    /// What the game has asked of the host, as "METHOD ARGUMENT", oldest first; without the analytics.
    std::vector<std::string> hostCalls;
    /// The analytics events.
    std::vector<std::string> events;
    /// Methods that the host pretends not to have.
    std::vector<std::string> missingMethods;
    /// Fails unless the game has just asked for a video; then plays it to its end, as a phone would.
    void watchVideo();

    void stop() override;

private:
    bool callStatic(const std::string& method, const Argument& argument) override;

    App* runningApp = nullptr;
};
