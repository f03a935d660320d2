#pragma once

#include <vector>

#include "framework/node_cb.h"
#include "versus/computer_player.h"
#include "versus/duel/duel_player.h"

/// One question of a duel, over the whole screen. One side answers first; if it is wrong, the other side has a
/// second and last try. It adds the points to the cards, and reports when the question is over.
class DuelScreen::Question final : public NodeCB {
public:
    enum Code { Over = 1 };

    Question(engine::Size size, ::Question question, Player* human, Player* opponent, bool opponentFirst);

    void update(float dt) override { delayer.update(dt); }

private:
    void createButtons();
    void setButtonsActive(bool active);
    void setHumanActive(bool active);
    Player* getActivePlayer() const { return opponentsTurn ? opponent : human; }
    engine::Sprite* getActivePic() const { return opponentsTurn ? opponentPhoto : humanPhoto; }
    void setActivePlayerThink() { getActivePic()->setSpriteFrame(getActivePlayer()->getPhotoThink()); }
    void setActivePlayerHappy() { getActivePic()->setSpriteFrame(getActivePlayer()->getPhotoHappy()); }
    void setActivePlayerSad() { getActivePic()->setSpriteFrame(getActivePlayer()->getPhotoSad()); }

    void passTo(const Player* side);
    void onAnswer(int answer);
    void cpuThink();
    void cpuThink2();
    void cpuAnswer(int answer);
    void checkCPUAnswer();
    void judge(int answer);
    /// Awards the points to the side whose turn it is, and floats them over its face.
    void getPoint(int points);
    void showCorrectAnimation();

    ::Question question;
    Player* human;
    Player* opponent;
    bool opponentsTurn = false;
    /// The first side was wrong.
    bool passed = false;
    int humansFirstAnswer = computer_player::noAnswer;
    int computersAnswer = computer_player::noAnswer;
    Delayer delayer;

    engine::Sprite* humanPhoto;
    engine::Sprite* opponentPhoto;
    engine::Node* balloon;
    /// The text and the buttons.
    engine::Node* questionArea;
    std::vector<engine::Button*> answerButtons;
    GTimer* timer;
    engine::Node* marker = nullptr;
};
