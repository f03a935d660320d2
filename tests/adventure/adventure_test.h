/*
 * Gives the adventure tests short words for writing a level, walking through it and handing out
 * cards. Moves go through the player of the base class, while cards go straight into the one
 * shared pocket.
 */
#pragma once

#include "core/items/pocket.h"
#include "support/adventure_moves.h"
#include "support/game_test.h"

/// Plays small levels that the tests draw themselves.
class AdventureTest : public GameTest {
protected:
    /// Opens the map, if need be, and plays those rows as level 1.
    void play(const std::vector<std::string>& rows, const std::map<char, std::string>& properties = {}) {
        // The level is written before it is started, so that the start finds these rows.
        adventure_moves::writeLevel(player, 1, rows, properties);
        player.openMode("Petualangan");
        adventure_moves::startLevel(player, 1);
    }

    void walk(Direction direction) { adventure_moves::walk(player, direction); }
    engine::Vec2 heroCell() const { return adventure_moves::heroCell(player); }
    void pressBack() { player.pressKey(engine::KeyCode::Back); }

    void setVideoReady(bool ready) {
        bridge::setVideoLoaded(ready);
        // One step lets the running game take notice of the change.
        player.step();
    }
    static void give(PowerUpType type, FriendId friendId = 0) {
        Pocket::getInstance()->addContent(PowerUp::create(type, PowerUp::noObject, friendId));
    }
    static std::size_t cardsHeld() { return Pocket::getInstance()->getContent().size(); }
};
