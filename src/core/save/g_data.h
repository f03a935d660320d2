#pragma once

#include <string>
#include <vector>

#include "core/items/cast.h"
#include "framework/game_data.h"

/// Everything that the game keeps between launches. Writes stay in memory until `flush`.
///
/// Reading a value that was edited by hand deletes the save and throws `engine::FatalError`.
class GData {
public:
    /// The state of a slot of the tournament's bracket.
    enum SlotState { SlotLost = -1, SlotUndecided = 0, SlotWon = 1 };

    static GData* getInstance();

    GData();
    GData(const GData&) = delete;
    GData& operator=(const GData&) = delete;

    void flush();

    int getTotalCoins();
    /// Negative to spend. The caller checks the balance first.
    void addTotalCoins(int delta);

    // Switches.
    bool isMusicOn();
    void setMusicOn(bool on);
    bool isSoundOn();
    void setSoundOn(bool on);
    bool isGoogleSignIn();
    void setGoogleSignIn(bool signedIn);

    // Adventure.
    /// The highest level that is open.
    int getLevelProgress();
    void setLevelProgress(int level);
    /// The level's best score.
    int getAdvScore(int level);
    void setAdvScore(int level, int score);
    int getAdvTotalScore();
    void setAdvTotalScore(int score);
    /// The ids of the level's map objects whose cards are gone.
    std::vector<int> getCollectedPowerUp(int level);
    void collectPowerUp(int level, int objectId);

    // Duel.
    /// How many times all the opponents have been beaten.
    int getDuelRound();
    void incDuelRound();
    /// Who is not yet beaten in this round. Only the first round fills the list by itself.
    std::vector<FriendId> getDuelOpponents();
    void setDuelOpponent(const std::vector<FriendId>& opponents);
    std::vector<FriendId> restartDuelOpponents();
    void setDuelOpponentLost(FriendId id);
    int getDuelTotalScore();
    void setDuelTotalScore(int score);

    // Humor room.
    /// The index of the current riddle. It has no integrity record, so it can be anything.
    int getHumorID();
    void setHumorID(int index);
    int getHumorTotalScore();
    void setHumorTotalScore(int score);
    /// The help letters revealed for a riddle.
    std::string getHumorHelp(int index);
    void setHumorHelp(int index, const std::string& text);
    void removeHumorHelp(int index) { setHumorHelp(index, ""); }

    // Tournament.
    int getTurnamentState();
    void setTurnamentState(int state);
    /// By slot.
    std::vector<FriendId> getTurnamentPlayers();
    void setTurnamentPlayers(const std::vector<FriendId>& players);
    /// A `SlotState` for each slot.
    std::vector<int> getTurnamentPlayerStates();
    void setTurnamentPlayerStates(const std::vector<int>& states);
    void setTurnamentWin(FriendId id) { markSlot(id, SlotWon); }
    void setTurnamentLose(FriendId id) { markSlot(id, SlotLost); }
    /// The next match.
    int getTurnamentMatchId();
    void setTurnamentMatchId(int id);
    /// The coins promised to the champion.
    int getTurnamentReward();
    void setTurnamentReward(int coins);
    int getTurnamentScore();
    void setTurnamentScore(int score);
    /// Where the player's next match goes on in the player's pool of questions.
    int getTurnamentPlayerQuestionID();
    void setTurnamentPlayerQuestionID(int position);
    int getTurnamentIQ(FriendId id);
    void setTurnamentIQ(FriendId id, int skill);

    // The pocket's text, which is guarded by its digit sum.
    /// Empty when the sum does not match.
    std::string getPowerups();
    void savePowerUps(const std::string& text);
    /// The sum of the text's runs of digits. It wraps at 32 bits.
    static int findSum(const std::string& text);

private:
    void markSlot(FriendId id, SlotState state);

    GameData store{false};
};
