#pragma once

#include <string>

#include "core/items/cast.h"
#include "core/questions/database_entry.h"
#include "framework/stage_game.h"
#include "frontend/ui/answer_field.h"
#include "frontend/ui/counters.h"

class ScoreBox;
class VKeyboard2;

/// The humor room: a friend asks one riddle at a time, and the player types the answer. Its owner hands the riddles
/// over and keeps track of which one is next.
class RuangHumor final : public StageGame {
public:
    enum Code { Leave = 0, WantRiddle = 1, WantVideo = 2, Solved = 3, Save = 4, ShareImage = 5, Leaderboard = 6 };

    RuangHumor();

    /// Opens the riddle. Null leaves a room that offers nothing but its way out.
    void setQuestions(Question next);
    /// A video was watched: it earns a help letter, unless the riddle is solved by now.
    void onReward();
    /// Where the last shared picture was written; empty before the first.
    std::string getImagePath() const { return imagePath; }

    void onEnter() override;
    void onKeyDown(engine::KeyCode key) override;

private:
    enum class Mode { NoRiddle, Think, Answered };

    void addButtons();
    void addTopBar();
    void setMode(Mode value);
    void setModeThink();
    void setModeAnswered();

    void setPic();
    void setPicSad();
    void setPicHappy() { showFriend(cast::Mood::Happy); }
    void showFriend(cast::Mood mood) { friendPicture->setSpriteFrame(cast::bust(friendId, mood)); }

    void addCoins();
    void shareImage();
    void pauseLevel();
    void resumeLevel();

    // Typing and checking the answer.
    void createInputText(const std::string& answer) { letterSlots = LetterSlots(answer); }
    void onKeyboard(int code, int value);
    void addLetter(char letter) { letterSlots.type(letter); }
    void eraseLetter() { letterSlots.erase(); }
    std::string getKeyboard() const { return letterSlots.getShown(); }
    void refreshInput();
    void checkInput() { onAnswer(getKeyboard()); }
    void onAnswer(const std::string& typed);
    void showAnswer();

    // Help letters.
    bool isHelpFull() const { return letterSlots.isHelpFull(); }
    void checkPrevHelp();
    void clearHelp();
    void offerHelp();
    void showVideoHelp();
    void hideVideoHelp();

    Question riddle;
    LetterSlots letterSlots;
    Mode mode = Mode::NoRiddle;
    FriendId friendId = cast::firstFriend;
    std::string imagePath;

    VKeyboard2* keyboard;
    engine::Node* balloon;
    /// Holds the fireworks, behind the writing.
    engine::Node* sparks;
    /// Holds the labels that belong to one riddle: its title, its text and, once it is solved, its answer.
    engine::Node* writing;
    ui::AnswerField* answerField;
    engine::Sprite* friendPicture;
    engine::Node* helpButton;
    engine::Node* shareButton;
    engine::Node* nextButton;
    engine::Node* leaderboardButton;
    ui::CoinCounter* coinCounter;
    ScoreBox* scoreBox;
    // Null while closed.
    engine::Node* pauseScreen = nullptr;
    engine::Node* videoHelp = nullptr;
};
