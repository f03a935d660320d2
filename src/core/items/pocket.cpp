/*
 * Keeps the player's cards in memory and mirrors them as one text in `GData`. The constructor
 * parses that text piece by piece with `readCard`, and each saved change rewrites all of it with
 * `writeCard`, so the two must agree on the format.
 */
#include "core/items/pocket.h"

#include "core/items/power_up_friend.h"
#include "core/save/g_data.h"
#include "framework/shared_instance.h"
#include "framework/util.h"

namespace {

// For "4[7]" the brackets are at 1 and 3, which leaves "7". An id of 0 is accepted too, and makes
// `PowerUp::create` draw a friend at random.
std::optional<FriendId> readFriend(const std::string& piece) {
    const auto open = piece.find('[');
    const auto close = piece.find(']', open);
    // Covers both brackets: without a '[' the search for ']' starts at npos and finds nothing.
    if (close == std::string::npos) return std::nullopt;
    const auto id = Util::leadingInt(piece.substr(open + 1, close - open - 1));
    if (id && (*id == 0 || cast::isFriend(*id))) return id;
    return std::nullopt;
}

/// Null for a piece that names no card.
std::shared_ptr<PowerUp> readCard(const std::string& piece) {
    const auto type = Util::leadingInt(piece);
    // Must precede the cast to `PowerUpType`, since the save may hold any number.
    if (!type || !cards::isKnown(*type)) return nullptr;
    if (*type != AskFriend) return PowerUp::create(static_cast<PowerUpType>(*type));
    const auto friendId = readFriend(piece);
    return friendId ? PowerUp::create(AskFriend, PowerUp::noObject, *friendId) : nullptr;
}

std::string writeCard(const PowerUp& card) {
    // The explicit int writes the type as its number.
    std::string piece = Util::to_string<int>(card.getpowerupType());
    if (const auto* friendCard = dynamic_cast<const PowerUpFriend*>(&card)) {
        piece += '[' + Util::to_string(friendCard->getFriendId()) + ']';
    }
    return piece;
}

}  // namespace

Pocket* Pocket::getInstance() {
    return sharedInstance<Pocket>();
}

Pocket::Pocket() {
    for (const std::string& piece : Util::split(GData::getInstance()->getPowerups(), ",")) {
        // Loading does not save, which would write back a partly filled pocket. Cards beyond the
        // capacity are dropped.
        if (auto card = readCard(piece)) addContent(std::move(card), false);
    }
}

bool Pocket::addContent(std::shared_ptr<PowerUp> card, bool save) {
    if (isFull()) return false;
    content.push_back(std::move(card));
    if (save) saveData();
    return true;
}

// Taken by value, so the card stays alive and comparable even if the caller passes an element of
// `content` itself. Pointers are compared, so another card of the same type stays.
void Pocket::removeContent(std::shared_ptr<PowerUp> card) {
    std::erase(content, card);
    saveData();
}

void Pocket::saveData() const {
    std::string text;
    for (const auto& card : content) {
        if (!text.empty()) text += ',';
        text += writeCard(*card);
    }
    GData::getInstance()->savePowerUps(text);
}
