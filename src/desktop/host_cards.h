#pragma once

#include <functional>
#include <string>

#include "engine/text/label.h"

/// What the desktop shows over the game where a phone would show a service of its own. Its close button and the back
/// key both close it.
class HostCard : public engine::Node {
public:
    HostCard(const std::string& title, const std::string& picture, const std::string& message,
             std::function<void()> onClose);

protected:
    engine::Label* getMessage() const { return messageLabel; }

private:
    engine::Label* messageLabel;
};

/// Stands in for a rewarded video: it counts five seconds down.
class VideoCard final : public HostCard {
public:
    /// `onEnd` hears whether it was watched to its end.
    explicit VideoCard(std::function<void(bool watched)> onEnd);

    void update(float dt) override;

private:
    void showTime();

    float remaining = 5;
    std::function<void(bool)> onEnd;
};
