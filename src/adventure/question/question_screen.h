#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/items/power_up.h"
#include "core/questions/database_entry.h"
#include "engine/scene/sprite.h"
#include "framework/delayer.h"
#include "frontend/ui/counters.h"

class Examiner;
class GTimer;
class HelpScreen;

/// An examiner's round: its questions one by one against the clock, with the pocket's cards for help, and then the
/// result page. It only reports; its owner takes it off once the result is confirmed.
class QuestionScreen : public engine::Node {
public:
    enum Code { PassConfirmed = 1, FailConfirmed = 2, PassShown = 3, FailShown = 4, HelpVideoWanted = 1001 };

    QuestionScreen(const Examiner* examiner, float width, float height);

    void setCallback(std::function<void(int)> value) { callback = std::move(value); }
    /// Starts the round. An empty one is failed at once.
    void setQuestion(Questions list);
    /// The percentage of right answers, once the result is shown.
    int getScore() const { return score; }

    /// Holds the clock, or lets it go on. After the round it stays stopped.
    void setPause(bool pause);
    /// Closes the picker, or its detail view.
    void onBackPressed();
    void onSkipExaminer() { endRound(Waved); }
    /// The developers' shortcut past the examiner.
    void _pass() { onSkipExaminer(); }
    virtual void onRewardedVideoCached() {}
    virtual void onRewarded() {}

    void update(float dt) override { delayer.update(dt); }

protected:
    /// `Waved`: let through without counting.
    enum Ending { Counted = 0, Waved = 1 };

    virtual void createButtons(const DatabaseEntry& question);
    virtual void showResult(Ending ending);
    virtual void onTimeUp() { onAnswer(-1); }

    /// Shows the result, unless it is shown already.
    void endRound(Ending ending);
    bool isOver() const { return over; }
    const DatabaseEntry& getQuestion() const { return *questions[current]; }
    void onAnswer(int index);
    void setImageCorrect() { react("correct", 2); }
    void setImageWrong() { react("wrong", 3); }
    static void playSoundCorrect();
    static void playSoundWrong();
    void showTotalCoins();
    void updateTotalCoin();
    void report(Code code) const;

    engine::Sprite* examinerPicture;
    engine::NineSlice* balloon;
    GTimer* timer;
    /// The bag, with its badge.
    engine::Node* itemsButton;
    int rightCount = 0;

private:
    // question_screen.cpp: the round.
    void addTypeBadge();
    void addItemsButton();
    void updateItemCount();
    void setupCounter();
    void showNextQuestion();
    void showQuestionText(const std::string& text);
    void arrangeButtons();
    void react(const std::string& mood, int takes);
    void addVerdict(bool passed, Ending ending);

    // question_screen_cards.cpp: the picker and the cards.
    void showHelp();
    /// False when it closed only the detail view.
    bool hideHelp();
    void usePowerUp(std::shared_ptr<PowerUp> card);
    void applyPowerUp(PowerUpType type);
    void hidePowerupAnimation();
    void onFiftyFifty();
    void onAskFriend(const std::string& icon);
    void placeFriendMarker();

    const Examiner* examiner;
    std::function<void(int)> callback;
    Questions questions;
    int current = -1;
    bool over = false;
    int score = 0;
    Delayer delayer;

    engine::Node* typeBadge = nullptr;
    engine::Node* itemCountBadge = nullptr;
    engine::Label* itemCountLabel = nullptr;
    ui::ProgressDots* counters = nullptr;
    ui::CoinCounter* coinLabel = nullptr;
    HelpScreen* picker = nullptr;
    engine::Node* powerUpAnimation = nullptr;

    // What belongs to one question.
    engine::Node* questionArea;
    std::vector<engine::Button*> answerButtons;
    int fiftyFiftyUses = 0;
    int askFriendUses = 0;
    std::string friendIcon;
    float friendChance = 0;
    int friendChoice = 0;
    engine::Node* friendMarker = nullptr;
};
