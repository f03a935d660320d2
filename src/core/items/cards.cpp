/*
 * Gives each card its Indonesian texts and the names of its pictures. The texts come from switches
 * over the type, while the three picture functions share one helper and differ only in the suffix.
 */
#include "core/items/cards.h"

#include "framework/util.h"

namespace cards {
namespace {

// Type 2 with "_item" gives "pu_2_item.png". The type is not checked, so callers with an uncertain
// one should ask `isKnown` first.
std::string picture(int type, const char* suffix) {
    return "pu_" + Util::to_string(type) + suffix + ".png";
}

}  // namespace

std::string name(PowerUpType type) {
    switch (type) {
    case PassQuestion: return "Kartu Pas";
    case PassExaminer: return "Kartu Sakti";
    case FiftyFifty: return "Fifty fifty";
    case AskFriend: return "Tanya Teman";
    }
    // Reached by a number cast to the enum that matches no card.
    return "";
}

std::string description(PowerUpType type) {
    switch (type) {
    case PassQuestion: return "Lewati satu pertanyaan";
    case PassExaminer: return "Lewati satu penguji";
    case FiftyFifty: return "Hilangkan separuh jawaban salah";
    case AskFriend: break;
    }
    return "";
}

std::string itemPicture(PowerUpType type) {
    return picture(type, "_item");
}

std::string mediumPicture(PowerUpType type) {
    return picture(type, "_med");
}

std::string largePicture(PowerUpType type) {
    return picture(type, "");
}

}  // namespace cards
