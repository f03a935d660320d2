#pragma once

#include <string>
#include <vector>

#include "engine/scene/tile_map.h"
#include "framework/stage_game.h"
#include "versus/tournament/turnament_path.h"

class TurnamentPlayer;

/// The tournament's bracket: the draw, who is out, the match that is due, and at last the champion. All its state is
/// in the save; it is built anew after every step.
class Turnament final : public StageGame {
public:
    enum Code { Back = 1, Changed = 2, PlayMatch = 3, Leaderboard = 4, UploadScore = 5, VideoWanted = 6 };
    enum State { Undrawn = 0, Running = 1 };

    static constexpr int finalMatch = 8;

    /// Throws `engine::AssetError` when the bracket's map is missing or unusable.
    Turnament();

    /// The contestants of the match that is due.
    FriendId getPlayerA() const { return playerA; }
    FriendId getPlayerB() const { return playerB; }
    /// A watched video buys a new tournament.
    void onReward();

    void onKeyDown(engine::KeyCode key) override;

private:
    void loadBracket();
    void populatePos(int round, const std::string& groupName);
    void createPlayers();
    void addTopBar();
    /// Who is in the slots that have that saved state.
    std::vector<FriendId> playersWith(int slotState) const;
    TurnamentPlayer* slotOf(FriendId id) const;

    void checkState();
    void offerDraw();
    void randomize();
    void saveInitData();
    void updatePlayersFace();
    void hiliteMatch(int matchId);
    void addMatchButtons();
    void addTag(const std::string& text, float fontSize, engine::Vec2 at);
    void addMainButton(const std::string& caption, std::function<void()> click);
    void showChampion(FriendId champion);
    void payChampion();
    void restart();

    int state;
    engine::Rect panel;
    engine::TileMap* map = nullptr;
    /// At the map's bottom left.
    engine::Node* lineNode = nullptr;
    TurnamentPath path;
    std::vector<TurnamentPlayer*> slots;
    FriendId playerA = TurnamentPath::none;
    FriendId playerB = TurnamentPath::none;
    bool randomizing = false;
};
