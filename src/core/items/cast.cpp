/*
 * Answers questions about the characters from one constant table, indexed by `FriendId`. Names and
 * skills are looked up only after the id is checked, while picture names are composed from any id.
 */
#include "core/items/cast.h"

#include <algorithm>

#include "framework/util.h"

namespace cast {
namespace {

struct Character {
    const char* name;
    /// In the order of `skillSubjects`.
    std::array<int, skillSubjects.size()> skills;
};

// The row number is the id, so rows must not be reordered. Saprol (1) has IPA 1, IPS 6, Umum 5,
// OlahRaga 1 and Hiburan 7. Gimo's empty braces give him zeros.
constexpr Character characters[lastFriend + 1] = {
    {"Gimo", {}},
    {"Saprol", {1, 6, 5, 1, 7}},
    {"Gundil", {7, 1, 4, 4, 8}},
    {"Mbokir", {8, 1, 7, 7, 1}},
    {"Welas", {3, 10, 6, 10, 3}},
    {"Sarmun", {10, 3, 2, 5, 10}},
    {"Darmuji", {10, 9, 9, 9, 9}},
    {"Jumprit", {10, 5, 10, 5, 10}},
    {"Sukenti", {4, 3, 2, 6, 6}},
    {"Rusmi", {1, 1, 3, 3, 10}},
    {"Sutirah", {3, 2, 7, 10, 1}},
};

std::string picture(FriendId id, const char* suffix) {
    return "fr_" + Util::to_string(id) + suffix + ".png";
}

}  // namespace

std::string name(FriendId id) {
    return id == gimo || isFriend(id) ? characters[id].name : "";
}

int skill(FriendId id, int questionType) {
    const auto subject = std::find(skillSubjects.begin(), skillSubjects.end(), questionType);
    // Both checks must precede the indexing. For Welas (4) and Umum, the third subject, the
    // position is 2 and the result 6.
    if (!isFriend(id) || subject == skillSubjects.end()) return 0;
    return characters[id].skills[subject - skillSubjects.begin()];
}

std::string head(FriendId id) {
    return picture(id, "");
}

std::string smallHead(FriendId id) {
    return picture(id, "_small");
}

std::string bust(FriendId id, Mood mood) {
    // In the order of `Mood`, whose value is the index: friend 3 when sad is "fr_3_s.png".
    constexpr const char* suffixes[] = {"_n", "_h", "_s", "_t"};
    return picture(id, suffixes[static_cast<int>(mood)]);
}

}  // namespace cast
