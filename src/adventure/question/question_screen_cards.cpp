/*
 * Runs the power-up cards of a question, from picking one to its effect. `showHelp` pauses the
 * round and opens the picker; a chosen card goes to `usePowerUp`, which takes it out of the pocket
 * and starts an animation, and the end of that animation calls `applyPowerUp`. What a friend card
 * needs later is kept in `friendChance` and `friendIcon`, as only the card's type is passed on.
 * The friend's marker follows its answer button when fifty-fifty rearranges the buttons.
 */
#include <algorithm>
#include <utility>

#include "adventure/maze/examiner.h"
#include "adventure/question/question_screen.h"
#include "core/items/pocket.h"
#include "core/items/power_up_animation.h"
#include "core/items/power_up_friend.h"
#include "engine/platform/random.h"
#include "framework/layer_block.h"
#include "frontend/panels/help_screen.h"
#include "frontend/ui/basics.h"
#include "frontend/widgets/friend_anim.h"
#include "frontend/widgets/g_timer.h"

using namespace engine;

namespace {

/// Null when every wrong answer is gone.
Button* pickWrongAnswer(std::vector<Button*> buttons, int correct) {
    // The vector is a copy, so the right answer is dropped here without leaving the screen's own
    // list.
    std::erase_if(buttons, [correct](const Button* button) { return button->getTag() == correct; });
    return buttons.empty() ? nullptr : buttons[random::integer(0, static_cast<int>(buttons.size()) - 1)];
}

}  // namespace

void QuestionScreen::showHelp() {
    setPause(true);
    picker = add(std::make_shared<HelpScreen>(getContentSize().width, getContentSize().height));
    picker->setQustionType(examiner->getQuestionType());
    // A kind whose use count is above zero is handed to the picker as disabled.
    if (fiftyFiftyUses > 0) picker->addDisableId(FiftyFifty);
    if (askFriendUses > 0) picker->addDisableId(AskFriend);
    picker->setCallback([this](int code) {
        if (code == HelpScreen::Close) return onBackPressed();
        // Must come before `hideHelp`, which sets `picker` to null.
        auto card = picker->getSelectedPowerUp();
        hideHelp();
        usePowerUp(std::move(card));
    });
}

// False means that the picker used the back press itself and stays open.
bool QuestionScreen::hideHelp() {
    if (picker->onBackPressed()) return false;
    removeChild(std::exchange(picker, nullptr));
    return true;
}

void QuestionScreen::onBackPressed() {
    // The pause ends only if the picker really closed.
    if (!picker || !hideHelp()) return;
    setPause(false);
    ui::playSound("button2");
}

void QuestionScreen::usePowerUp(std::shared_ptr<PowerUp> card) {
    Pocket::getInstance()->removeContent(card);
    updateItemCount();
    setPause(true);

    const PowerUpType type = card->getpowerupType();
    const auto* friendCard = dynamic_cast<const PowerUpFriend*>(card.get());
    if (type == FiftyFifty) ++fiftyFiftyUses;
    if (friendCard) {
        ++askFriendUses;
        // With no buttons the divisor is 1, so the guess and the chance both become 1.
        const float guess = 1 / static_cast<float>(std::max<std::size_t>(answerButtons.size(), 1));
        const auto ability = static_cast<float>(friendCard->getAbility(examiner->getQuestionType()));
        // Ability fills the gap between a blind guess and certainty. With four buttons and half of
        // `maxSkill` the chance is 0.25 + 0.75 * 0.5 = 0.625; with two buttons left it is 0.75.
        friendChance = guess + (1 - guess) * ability / cast::maxSkill;
        friendIcon = friendCard->getIcon();
    }

    const auto picture = ui::cardPicture(cards::largePicture(type), friendCard ? friendIcon : "");
    powerUpAnimation =
        add(std::make_shared<PowerUpAnimation>(picture, [this, type] { applyPowerUp(type); }), ui::middleOf(*this));
    // Nothing can be touched until the card has landed, so it always acts on the question that it was played on.
    powerUpAnimation->addChild(LayerBlock::create({0, 0, 0, 0}));
    ui::playSound("power_up");
}

void QuestionScreen::applyPowerUp(PowerUpType type) {
    hidePowerupAnimation();
    switch (type) {
    // Both passes return early. Only the two cards that keep the same question go on to the timer
    // reset.
    case PassQuestion: return onAnswer(getQuestion().correct);
    case PassExaminer: return onSkipExaminer();
    case FiftyFifty: onFiftyFifty(); break;
    case AskFriend: onAskFriend(friendIcon); break;
    }
    timer->reset();
}

void QuestionScreen::hidePowerupAnimation() {
    // The touch block is a child of the animation and goes with it.
    removeChild(std::exchange(powerUpAnimation, nullptr));
}

void QuestionScreen::onFiftyFifty() {
    // Rounds down: four answers lose two, five also lose two and keep three.
    for (int i = 0; i < getQuestion().numAnswers / 2; ++i) {
        Button* wrong = pickWrongAnswer(answerButtons, getQuestion().correct);
        questionArea->removeChild(wrong);
        // Compares addresses only, so the button that was just removed is not read.
        std::erase(answerButtons, wrong);
    }
    arrangeButtons();
    // The buttons have moved, and the friend's choice may be among those removed.
    if (friendMarker) placeFriendMarker();
}

void QuestionScreen::onAskFriend(const std::string& icon) {
    const int correct = getQuestion().correct;
    // Null stands for the right answer, either by luck of the draw or because no wrong one is
    // left.
    const Button* wrong = random::real() <= friendChance ? nullptr : pickWrongAnswer(answerButtons, correct);
    // Kept as a tag, not a pointer, so that it can still be looked up after its button has gone.
    friendChoice = wrong ? wrong->getTag() : correct;
    friendMarker = questionArea->add(std::make_shared<FriendAnim>("pu_4_answ.png", icon));
    placeFriendMarker();
}

void QuestionScreen::placeFriendMarker() {
    const auto chosen = std::ranges::find(answerButtons, friendChoice, &Node::getTag);
    if (chosen == answerButtons.end()) return questionArea->removeChild(std::exchange(friendMarker, nullptr));
    friendMarker->setPosition({(*chosen)->getBoundingBox().right() - 20, (*chosen)->getPosition().y + 17});
}
