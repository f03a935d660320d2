/*
 * Completes a friend's card from the cast's table: `setup` settles the friend, then `applyDetail`
 * copies the name and skills and adds the face.
 */
#include "core/items/power_up_friend.h"

#include "engine/platform/random.h"
#include "engine/scene/sprite.h"

void PowerUpFriend::setup(FriendId id) {
    // The drawn id is stored, so saving the card keeps the same friend.
    friendId = id == 0 ? engine::random::integer(cast::firstFriend, cast::lastFriend) : id;
    applyDetail();
}

void PowerUpFriend::applyDetail() {
    if (!cast::isFriend(friendId)) return;
    friendName = cast::name(friendId);
    const auto skill = [this](QuestionType subject) { return cast::skill(friendId, subject); };
    setAbility(skill(IPA), skill(IPS), skill(Umum), skill(OlahRaga), skill(Hiburan));
    add(engine::Sprite::create(cast::smallHead(friendId)), {0, lift});
}

void PowerUpFriend::setAbility(int ipa, int ips, int umum, int olahRaga, int hiburan) {
    // Has no effect on a subject that already has a skill.
    setAbility(IPA, ipa);
    setAbility(IPS, ips);
    setAbility(Umum, umum);
    setAbility(OlahRaga, olahRaga);
    setAbility(Hiburan, hiburan);
}

int PowerUpFriend::getAbility(int questionType) const {
    const auto found = skills.find(questionType);
    // A subject without an entry counts as 0, as do all subjects when the id is no friend's.
    return found == skills.end() ? 0 : found->second;
}
