#pragma once

#include "adventure/question/question_screen.h"
#include "framework/node_cb.h"
#include "frontend/ui/answer_field.h"

/// Offers a help letter for a rewarded video.
class QuestionScreenEssayDialog final : public NodeCB {
public:
    enum Code { Closed = 0, Accepted = 1 };

    QuestionScreenEssayDialog(float width, float height);
};

/// A round whose answers are typed. A wrong answer may be tried again until the time is up. Help letters cost coins,
/// each more than the last, and videos once the coins run short.
class QuestionScreenEssay final : public QuestionScreen {
public:
    QuestionScreenEssay(const Examiner* examiner, float width, float height);

    void onRewardedVideoCached() override { showVideoBtn(); }
    void onRewarded() override { addLetterHelp(); }

private:
    void createButtons(const DatabaseEntry& question) override { createInputText(question.answer); }
    void showResult(Ending ending) override;
    void onTimeUp() override;

    void makeRoomForKeyboard();
    void addHelpButtons();
    void createInputText(const std::string& answer);
    void onKey(int code, int letter);
    void addLetter(char letter) { letterSlots.type(letter); }
    void eraseLetter() { letterSlots.erase(); }
    void clearInput() { letterSlots.clearTyped(); }
    void checkInput() { onAnswer(letterSlots.getShown()); }
    void onAnswer(const std::string& typed);

    bool isLetterHelpSpaceAvailable() const { return !letterSlots.isHelpFull(); }
    void buyLetter();
    void addLetterHelp();
    void updateCoinLabel();
    void setVideoHelpMode();
    /// Only in video-help mode, while the host has a video.
    void showVideoBtn();
    void hideVideoBtn() { videoButton->setVisible(false); }
    void showVideoDialog();
    void hideVideoDialog();

    /// The keyboard, the field and the buttons: all that goes when the result is shown.
    engine::Node* controls;
    ui::AnswerField* inputField;
    LetterSlots letterSlots;
    engine::Button* letterHelpButton = nullptr;
    engine::Label* priceLabel = nullptr;
    int letterPrice = 1;
    engine::Button* videoButton = nullptr;
    bool videoHelpMode = false;
    engine::Node* videoDialog = nullptr;
};
