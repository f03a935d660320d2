#pragma once

#include <memory>
#include <string>

#include "core/app/host_call.h"
#include "core/items/cast.h"
#include "core/questions/question_bank.h"
#include "framework/base_app_delegate.h"
#include "framework/stage_game.h"

class Duel;
class DuelOpponent;
class DuelScreen;
class ExitScreen;
class Intro;
class Level;
class LevelMap;
class ModeSelect;
class RuangHumor;
class Shop;
class SplashScreen;
class Turnament;
class TurnamentVS;

/// The application: the only object that switches scenes and talks to the host. Scenes report codes to it, and it
/// decides. It also holds the question tables. The reactions of each mode are in a file of their own.
class App final : public BaseAppDelegate {
public:
    App();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void saveData();

    // What the host tells the game.
    /// A rewarded video was watched to its end.
    void onRewarded();
    void onVideoCached();
    void setGoogleSignIn(bool signedIn);
    void setTagLine(const std::string& text);
    /// Empty unless the humor room is open.
    std::string getHumorShareImagePath() const;

    // The question tables; see `QuestionBank`.
    void addCSV(int type, const std::string& text) { databases.addCSV(type, text); }
    void addCSV2(int type, const std::string& text) { databases.addCSV2(type, text); }
    void addCSV3(int type, const std::string& text) { databases.addCSV3(type, text); }
    void addCSV4(int type, const std::string& text) { databases.addCSV4(type, text); }
    Questions getQuestions(int type, int count, int minDifficulty, int maxDifficulty, bool random) {
        return databases.getQuestions(type, count, minDifficulty, maxDifficulty, random);
    }
    int getTotalQuestions(int type) const { return databases.getTotalQuestions(type); }
    Question getQuestion(int type, int index) const { return databases.getQuestion(type, index); }
    static auto calculateQuestions() { return QuestionBank::calculateQuestions(); }

    // The front end.
    void showSplash();
    void hideSplash();
    void showIntro();
    void hideIntro();
    void showExitScreen();
    void showModeSelect();

    // The adventure.
    void showMap();
    void hideMap();
    void showLevel(int id);
    void hideLevel();
    void showShop(int id);
    void hideShop();

    // Duels and the tournament.
    void showDuel();
    void showDuelScreen(std::shared_ptr<DuelOpponent> opponent);
    void showTurnament();
    void showTurnamentVS(FriendId playerA, FriendId playerB);

    // The humor room.
    void showHumor();

private:
    using Handler = void (App::*)(int code, int value);

    /// Points `pointer` at the scene and makes it the next one on screen, reporting to `handler`.
    template <class T>
    void show(T*& pointer, std::shared_ptr<T> scene, Handler handler) {
        pointer = scene.get();
        switchTo(std::move(scene), handler);
    }
    void switchTo(std::shared_ptr<StageGame> scene, Handler handler);
    /// Shows a mode's home again, or the mode selection should the home's map be broken by now.
    void returnTo(void (App::*showHome)());
    static void playMusic(const std::string& track);
    static void fadeOutMusic(const std::string& track);
    static void track(const std::string& event);

    void onSplash(int code, int value);
    void onIntro(int code, int value);
    void onExitScreen(int code, int value);
    void onModeSelect(int code, int value);
    void openMode(int mode);

    void onMap(int code, int value);
    void onLevel(int code, int value);
    void onShop(int code, int value);
    void handExaminerQuestions();
    void recordCompletedLevel();

    void onDuel(int code, int value);
    void onDuelScreen(int code, int value);
    void onTurnament(int code, int value);
    void onTurnamentVS(int code, int value);
    /// The next three of the player's own pool, which is read in order and round and round.
    Questions takeTurnamentPlayerQuestions();

    void onHumor(int code, int value);
    void handOverRiddle();

    // The engine owns the scenes. Each pointer is set while its scene is shown.
    Intro* intro = nullptr;
    Level* level = nullptr;
    LevelMap* levelMap = nullptr;
    Shop* shop = nullptr;
    SplashScreen* splash = nullptr;
    ExitScreen* exitScreen = nullptr;
    ModeSelect* modeSelect = nullptr;
    Duel* duel = nullptr;
    DuelScreen* duelScreen = nullptr;
    RuangHumor* humor = nullptr;
    Turnament* turnament = nullptr;
    TurnamentVS* turnamentVS = nullptr;
    /// The one scene whose reports count: a replaced scene lives on until the engine's swap.
    const StageGame* current = nullptr;

    QuestionBank databases;
    bool firstIntro = true;
};
