/*
 * Decides how a computer player behaves on a question: which questions it can take, how long it
 * waits, what it picks and how the pick is shown.
 */
#include "versus/computer_player.h"

#include <vector>

#include "engine/platform/random.h"
#include "frontend/widgets/friend_anim.h"

using namespace engine;

namespace computer_player {

Questions playable(Questions questions) {
    std::erase_if(questions, [](const Question& question) { return question->numAnswers < 1; });
    return questions;
}

float thinkingTime(float longest) {
    return static_cast<float>(random::real(1, longest));
}

int chooseAnswer(const DatabaseEntry& question, float skill, int ruledOut) {
    std::vector<int> wrong;
    for (int index = 0; index < question.numAnswers; ++index) {
        if (index != question.correct && index != ruledOut) wrong.push_back(index);
    }
    const float guess = 1 / static_cast<float>(wrong.size() + 1);
    // Skill covers the gap between a blind guess and certainty: with four answers and a skill of
    // 0.5 the chance is 0.5 * 0.75 + 0.25 = 0.625. A ruled-out answer shortens `wrong`, which
    // raises the guess to 1/3.
    if (skill * (1 - guess) + guess > random::real()) return question.correct;
    return wrong[random::integer(0, static_cast<int>(wrong.size()) - 1)];
}

Node* pointAt(Button& button, const std::string& face) {
    button.setHighlighted(true);
    return button.getParent()->add(std::make_shared<FriendAnim>("pu_4_answ.png", face),
                                   {button.getBoundingBox().right() - 80, button.getPosition().y + 10});
}

}  // namespace computer_player
