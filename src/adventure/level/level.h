#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/level/figure_layer.h"
#include "adventure/maze/examiner.h"
#include "adventure/maze/gates.h"
#include "adventure/maze/hero.h"
#include "adventure/maze/maze.h"
#include "core/items/power_up.h"
#include "core/questions/database_entry.h"
#include "engine/scene/tile_map.h"
#include "framework/stage_game.h"

class HelpScreen;
class LiveCount;
class MiniMap;
class QuestionScreen;

namespace ui {
class CoinCounter;
class ItemsButton;
}  // namespace ui

/// One level of the adventure: the hero walks a maze from its start to its finish, past examiners and gates. Its
/// parts are in files by concern, as the comments below say.
class Level final : public StageGame {
public:
    enum Code {
        QuestionsWanted = 1,
        Completed = 2,
        Failed = 3,
        GaveUp = 4,
        VideoWanted = 5,
        HelpVideoWanted = 6,
        SaveWanted = 7,
        ShareWanted = 8
    };

    /// Throws `engine::AssetError` when the level's map is missing or unusable.
    explicit Level(int id);
    ~Level() override;

    int getId() const { return id; }
    /// The sum of the scores of the rounds that were passed.
    int getScore() const { return score; }
    /// The examiner whom the hero met last.
    Examiner* getExaminer() const { return examiner; }
    const Hero& getHero() const { return *hero; }
    const Maze& getMaze() const { return maze; }
    const FigureLayer& getFigures() const { return *figures; }

    /// The answer to `QuestionsWanted`.
    void setQuestions(Questions questions);
    void showInstruction();
    void onRewarded();
    void onVideoCached();

    void update(float dt) override;
    void onKeyDown(engine::KeyCode key) override;

private:
    enum class PlayState { Playing = 1, Failed = 2 };
    enum class Reward { None = 0, Revival = 1, OpenGate = 2, HelpLetter = 3 };

    // level_maze.cpp: reading the map.
    struct Loading;
    void loadTMX();
    void loadObject(const engine::ValueMap& object, Loading& loading);
    void loadExaminer(const engine::ValueMap& object, engine::Vec2 at, Loading& loading);
    std::unique_ptr<Examiner> createExaminer(QuestionType type, engine::Vec2 at, int diffMin, int diffMax, int num);
    CoinGate* createCoinGate(engine::Vec2 at, int price);
    VideoGate* createVideoGate(engine::Vec2 at);
    void createCoin(engine::Vec2 at);
    void createPowerUp(int objectId, PowerUpType type, FriendId friendId, engine::Vec2 at);

    // level.cpp: input and walking.
    void listenForSwipes();
    void createHero();
    /// What the player asks for; the level's own turning goes straight to `onSwipe`.
    void steer(Direction direction);
    void onSwipe(Direction direction);
    void turnBack();
    void walk(float dt);
    Turn* getNextTurn() const;
    bool checkHeroReachTurn() const;
    bool checkIfNeedStop() const;
    void arrive();
    void stopAt(Turn& turn);
    /// Call it after the maze has deleted turns.
    void findHerosTurnsAgain();
    void showArrows(const Turn& turn, bool force);
    void clearArrows();

    // level_play.cpp: examiners, gates and pick-ups.
    void setPause(bool value) { paused = value; }
    static void pauseMusic();
    static void resumeMusic();
    void showQuestionStart(Examiner* met);
    void hideQuestionStart();
    void showQuestion(Examiner* asking);
    void onRoundReport(int code);
    void onPassed();
    void removeExaminer(Examiner* passed);
    void onFailed();
    void passCoinGate(CoinGate& gate);
    engine::Node* showGateDialog(engine::NodePtr keeper, const std::string& text, const std::string& secondButton,
                                 std::function<void(int)> callback);
    void showCoinGateDialog(const CoinGate* gate);
    void showVideoGateDialog();
    void hideCoinGateDialog() { hideGateDialog(coinGateDialog); }
    void hideVideoGateDialog() { hideGateDialog(videoGateDialog); }
    void hideGateDialog(engine::Node*& dialog);
    void openVideoGate();
    void addItem(std::shared_ptr<Item> item, engine::Vec2 at);
    void checkItemCollision();
    bool heroPickItem(const std::shared_ptr<Item>& item);
    void removeItem(const std::shared_ptr<Item>& item);
    void itemFull();

    // level_panels.cpp: the display, pausing, the end and rewards.
    void setupGUI();
    void updateGUI();
    /// While the hero is in play, with no panel over him.
    bool canPause() const { return playState == PlayState::Playing && !paused && !completedPanel; }
    void pauseLevel(bool showPanel);
    void resumeLevel();
    void giveUp() { call(GaveUp, 0); }
    void onBackPressed();
    void openPowerUps();
    void hidePowerUps();
    void askForVideo(Reward reward);
    void levelFailed();
    void revive();
    void levelCompleted();
    void showShareBadge();
    void showShareScreen(FriendId friendId);

    int id;
    PlayState playState = PlayState::Playing;
    /// A panel is open: the hero stands still and takes no swipes.
    bool paused = false;
    Reward pendingReward = Reward::None;
    int score = 0;
    /// Picked up in this play; banked at the finish.
    int coins = 0;

    engine::TileMap* tileMap = nullptr;
    FigureLayer* figures = nullptr;
    Maze maze;
    std::vector<Examiner*> examiners;
    Turn* startTurn = nullptr;
    Turn* stopTurn = nullptr;
    std::vector<int> collectedPowerUps;

    std::optional<Hero> hero;
    /// Ahead of the walking hero, and under the standing one.
    Turn* nextTurn = nullptr;
    Turn* currentTurn = nullptr;
    Examiner* examiner = nullptr;
    VideoGate* waitingVideoGate = nullptr;
    std::vector<engine::Node*> arrows;
    float stepTimer = 0;
    float itemTimer = 0;
    float miniMapTimer = 0;

    ui::CoinCounter* coinLabel = nullptr;
    ui::ItemsButton* itemCounter = nullptr;
    LiveCount* liveCount = nullptr;
    MiniMap* miniMap = nullptr;

    // Each is null unless it is open.
    engine::Node* fullIndicator = nullptr;
    engine::Node* questionStart = nullptr;
    QuestionScreen* questionScreen = nullptr;
    engine::Node* coinGateDialog = nullptr;
    engine::Node* videoGateDialog = nullptr;
    engine::Node* pauseScreen = nullptr;
    HelpScreen* powerUpView = nullptr;
    engine::Node* failedPanel = nullptr;
    engine::Node* completedPanel = nullptr;
};
