#pragma once

#include <map>
#include <string>

#include "core/items/power_up.h"

/// The ask-a-friend card: one friend of the cast, with that friend's skill in each subject.
class PowerUpFriend final : public PowerUp {
public:
    static std::string getName(FriendId id) { return cast::name(id); }

    using PowerUp::PowerUp;

    /// Completes the card, once. 0 draws a friend at random.
    void setup(FriendId id);
    /// Takes the friend's name, skills and face. An id that is no friend's has none of them.
    void applyDetail();

    /// A subject keeps the first skill that it is given.
    void setAbility(int questionType, int skill) { skills.try_emplace(questionType, skill); }
    void setAbility(int ipa, int ips, int umum, int olahRaga, int hiburan);
    /// From 0 to 10.
    int getAbility(int questionType) const;

    FriendId getFriendId() const { return friendId; }
    const std::string& getFriendName() const { return friendName; }
    std::string getIcon() const { return cast::head(friendId); }

private:
    std::map<int, int> skills;
    std::string friendName;
    FriendId friendId = 0;
};
