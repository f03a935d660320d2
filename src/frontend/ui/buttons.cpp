/*
 * Makes buttons in layers: `button` and `plainButton` choose the pictures and set the listener,
 * and the rest build on them with a size, a caption or extra work on a click. Captions stand on
 * the raised face rather than in the middle of the whole picture, so they are lifted by
 * `faceLift`.
 */
#include "frontend/ui/buttons.h"

#include "framework/event_tracker.h"
#include "frontend/ui/basics.h"

using namespace engine;

namespace ui {
namespace {

/// The chunky button's face stands above its lip, and sinks when pressed.
constexpr float faceLift = 3;
// For captioned buttons alone; answer buttons sink by `faceLift`.
constexpr float pressDepth = 4;

}  // namespace

Click withSound(std::string sound, Click click) {
    // The closure owns both values, since it runs long after this function has returned. `click`
    // must hold a function, because calling an empty one throws.
    return [sound = std::move(sound), click = std::move(click)] {
        playSound(sound);
        click();
    };
}

std::shared_ptr<Button> button(const std::string& picture, Click click, const std::string& disabledPicture) {
    // The suffix goes in before the last dot, so "input_btn.png" gives "input_btn_down.png". A
    // name without a dot makes `insert` throw.
    const std::string pressed = std::string(picture).insert(picture.rfind('.'), "_down");
    auto result = std::make_shared<Button>(picture, pressed, disabledPicture);
    result->setClickListener(std::move(click));
    return result;
}

std::shared_ptr<Button> plainButton(const std::string& picture, Click click) {
    auto result = std::make_shared<Button>(picture);
    result->setClickListener(std::move(click));
    return result;
}

std::shared_ptr<Button> leaderboardButton(Click click) {
    return plainButton("images/leaderboard.png", [click = std::move(click)] {
        click();
        Vanto::EventTracker::getInstance()->trackEvent("click_leaderboard");
        playSound("button3");
    });
}

std::shared_ptr<Button> captionedButton(Tone tone, const std::string& caption, Click click, ButtonStyle style) {
    // The tone's number is part of the file name, so the enum's values must match the pictures:
    // `Tone::Red` gives "button3.png".
    auto result = button("button" + std::to_string(static_cast<int>(tone)) + ".png", std::move(click),
                         style.hasGreyTwin ? "answer_button_disable.png" : "");
    if (style.width > 0) {
        result->setCapInsets({42, 12, 70, 40});
        result->setContentSize({style.width, result->getContentSize().height});
    }
    result->setTitleLabel(label(caption, style.fontSize, style.color));
    // This has to follow the resizing above, since the middle is taken from the final size. At 200
    // by 60 the caption stands at {100, 33}.
    result->getTitleLabel()->setPosition(middleOf(*result) + Vec2{0, faceLift});
    result->setPressDepth(pressDepth);
    return result;
}

std::shared_ptr<Button> answerButton(const std::string& caption, float width, Click click) {
    auto result = button("answer_button.png", std::move(click));
    result->setCapInsets({25, 23, 26, 12});
    result->setContentSize({width, 58});
    result->setTitleLabel(label(caption, 32));
    // With the anchor at its left, a caption of any length starts 20 from the edge.
    result->getTitleLabel()->setAnchorPoint(anchor::left);
    result->getTitleLabel()->setPosition({20, middleOf(*result).y + faceLift});
    result->setPressDepth(faceLift);
    return result;
}

std::vector<Button*> addAnswerButtons(Node& parent, const DatabaseEntry& question, float width, Vec2 first,
                                      const std::function<void(int)>& onAnswer) {
    std::vector<Button*> buttons;
    for (int index = 0; index < question.numAnswers; ++index) {
        // Each click keeps its own copy of `onAnswer` and `index`, so the caller's function need
        // not outlive this call. The third button, with index 2, stands 140 above `first`. The
        // parent owns the buttons, and the returned pointers are good only while it keeps them.
        buttons.push_back(parent.add(answerButton(question.answers[index], width, [=] { onAnswer(index); }),
                                     first + Vec2{0, answerPitch * index}));
        buttons.back()->setTag(index);
    }
    return buttons;
}

}  // namespace ui
