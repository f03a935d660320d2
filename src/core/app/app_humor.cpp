/*
 * Opens the humor room and feeds it riddles one at a time. The saved humor index decides which:
 * solving a riddle moves it on, and the next request reads it, after bringing it back into range.
 */
#include "core/app/app.h"
#include "core/save/g_data.h"
#include "framework/util.h"
#include "humor/ruang_humor.h"

void App::showHumor() {
    show(humor, std::make_shared<RuangHumor>(), &App::onHumor);
}

std::string App::getHumorShareImagePath() const {
    return humor ? humor->getImagePath() : "";
}

void App::onHumor(int code, int) {
    GData* data = GData::getInstance();
    switch (code) {
    case RuangHumor::Leave:
        showModeSelect();
        humor = nullptr;
        call(HostCall::ShowInterstitial, 0);
        break;
    case RuangHumor::WantRiddle: handOverRiddle(); break;
    case RuangHumor::WantVideo: call(HostCall::PlayRewardedVideo, 0); break;
    case RuangHumor::Solved:
        // May run one past the last riddle; `handOverRiddle` wraps it at the next request.
        data->setHumorID(data->getHumorID() + 1);
        call(HostCall::UploadScoreHumor, data->getHumorTotalScore());
        break;
    case RuangHumor::Save: saveData(); break;
    case RuangHumor::ShareImage: call(HostCall::ShareHumorImage, 0); break;
    case RuangHumor::Leaderboard: call(HostCall::ShowLeaderboardHumor, data->getHumorTotalScore()); break;
    }
}

void App::handOverRiddle() {
    const int total = getTotalQuestions(Riddles);
    // The saved index is left alone, so that the player keeps their place for when the table is back.
    if (total == 0) return humor->setQuestions(nullptr);

    GData* data = GData::getInstance();
    // Also covers a table that has become shorter. With 20 riddles the valid indexes are 0 to 19,
    // so solving the last leaves 20, which becomes 0 here.
    if (data->getHumorID() < 0 || data->getHumorID() >= total) data->setHumorID(0);
    const int index = data->getHumorID();
    humor->setQuestions(getQuestion(Riddles, index));
    // Counted from 1 for tracking: index 0 is reported as 1.
    track("humor_soal_no_" + Util::to_string(index + 1));
}
