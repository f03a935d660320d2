/*
 * Moves the player between the map, the levels and the shops, and records what a level earned.
 * Each handler turns a scene's code into a scene change, a call to the host or a save. The order
 * inside them matters: a level that may fail to load is built before the map is let go, while a
 * finished level is let go before the map is shown again. Finishing a level may raise the
 * progress, which in turn sets how many levels the total score covers.
 */
#include "adventure/level/level.h"
#include "adventure/map/level_map.h"
#include "adventure/map/shop.h"
#include "core/app/app.h"
#include "core/save/g_data.h"
#include "engine/platform/errors.h"
#include "framework/util.h"

void App::showMap() {
    auto map = std::make_shared<LevelMap>();
    // Building comes before `show`, so an exception leaves the present scene and `levelMap`
    // untouched.
    map->build();
    show(levelMap, std::move(map), &App::onMap);
    playMusic("intro");
    saveData();
}

void App::hideMap() {
    levelMap = nullptr;
    fadeOutMusic("intro");
}

void App::onMap(int code, int value) {
    switch (code) {
    case LevelMap::Back:
        hideMap();
        showModeSelect();
        break;
    case LevelMap::LevelChosen:
        try {
            showLevel(value);
            // Only reached when the level has loaded. It fades the map's track alone, so the level
            // music just started plays on.
            hideMap();
        } catch (const engine::AssetError& error) {
            // The level's file is broken, so the player stays on the map.
            error.report();
        }
        break;
    case LevelMap::ShopChosen: showShop(value); break;
    case LevelMap::Leaderboard: call(HostCall::ShowLeaderboardAdv, value); break;
    }
}

void App::showLevel(int id) {
    // The level is constructed before `show` changes anything, so a broken file leaves the map
    // current.
    show(level, std::make_shared<Level>(id), &App::onLevel);
    if (id == 1) level->showInstruction();
    track("start_level_" + Util::to_string(id));
    playMusic("level");
}

void App::hideLevel() {
    level = nullptr;
    fadeOutMusic("level");
}

void App::onLevel(int code, int) {
    // Read first, because `hideLevel` clears the pointer.
    const std::string id = Util::to_string(level->getId());
    const auto leave = [&](const std::string& event) {
        track(event + id);
        hideLevel();
        // Goes through `returnTo`, so a map that no longer loads ends in the mode selection rather
        // than an exception.
        returnTo(&App::showMap);
        call(HostCall::ShowInterstitial, 0);
    };
    // The level stays open, so that `onRewarded` finds it when the video is over.
    const auto playVideo = [&](const std::string& event) {
        track(event + id);
        call(HostCall::PlayRewardedVideo, 0);
    };

    switch (code) {
    case Level::QuestionsWanted: return handExaminerQuestions();
    case Level::Completed: return leave("completed_level_");
    case Level::Failed: return leave("failed_level_");
    case Level::GaveUp: return leave("failed_give_up_");
    case Level::VideoWanted: return playVideo("video_continue_level_");
    case Level::HelpVideoWanted: return playVideo("video_help_letter_");
    case Level::SaveWanted: return recordCompletedLevel();
    case Level::ShareWanted: call(HostCall::ShareLink, 0); return track("click_share");
    }
}

void App::handExaminerQuestions() {
    const Examiner& examiner = *level->getExaminer();
    level->setQuestions(getQuestions(examiner.getQuestionType(), examiner.getNumQuestion(), examiner.getDifficultyMin(),
                                     examiner.getDifficultyMax(), true));
}

void App::recordCompletedLevel() {
    GData* data = GData::getInstance();
    const int id = level->getId();
    // Only the furthest level moves the progress. At progress 5, finishing level 5 makes it 6,
    // while replaying level 3 changes nothing.
    if (id == data->getLevelProgress()) data->setLevelProgress(id + 1);
    // A lower or equal score leaves both the level's best and the total alone.
    if (level->getScore() > data->getAdvScore(id)) {
        data->setAdvScore(id, level->getScore());
        int total = 0;
        // Added up afresh rather than adjusted. As the progress was raised first, the level just
        // finished is included: progress 6 sums levels 1 to 5.
        for (int i = 1; i < data->getLevelProgress(); ++i) total += data->getAdvScore(i);
        data->setAdvTotalScore(total);
    }
    call(HostCall::UploadScoreAdv, data->getAdvTotalScore());
    saveData();
}

void App::showShop(int id) {
    show(shop, std::make_shared<Shop>(id), &App::onShop);
}

void App::hideShop() {
    shop = nullptr;
}

void App::onShop(int code, int) {
    switch (code) {
    case Shop::Back:
        hideShop();
        returnTo(&App::showMap);
        break;
    case Shop::VideoWanted: call(HostCall::PlayRewardedVideo, 0); break;
    case Shop::Rewarded: {
        // Kept before `hideShop` clears the pointer, so that the same shop can be built anew after
        // the reward.
        const int id = shop->getId();
        hideShop();
        showShop(id);
        break;
    }
    }
}
