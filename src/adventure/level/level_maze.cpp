/*
 * Builds the level from its Tiled map. The path rectangles shape the maze first, then loadObject
 * makes turns, blocks and pick-ups of the objects it knows by name, and at last the path's turns,
 * the examiners and the block links follow in that order. Examiners wait in Loading until then,
 * while gates enter the maze at once. The maze owns the turns, and the raw pointers kept in the
 * level merely refer to them.
 */
#include <algorithm>

#include "adventure/level/level.h"
#include "core/items/coin.h"
#include "core/save/g_data.h"
#include "engine/platform/errors.h"
#include "engine/platform/log.h"
#include "framework/util.h"
#include "frontend/ui/basics.h"

using namespace engine;

namespace {

/// In tiles.
std::vector<Rect> readPath(const TileMap& map) {
    // Map pixels become tiles: with tiles of 64, a box at x = 128 that is 384 wide starts at tile
    // 2 and spans 6.
    const Size tile = map.getTileSize();
    std::vector<Rect> path;
    for (const ValueMap& object : map.getObjectGroup("path")) {
        const Rect box = boundsOf(object);
        path.push_back({box.x / tile.width, box.y / tile.height, box.width / tile.width, box.height / tile.height});
    }
    return path;
}

std::optional<PowerUpType> cardNamed(const std::string& name) {
    for (const PowerUpType type : cards::all) {
        // The whole name must match, so "pu_3" is the card whose enum value is 3, and a name with
        // anything added is no card.
        if (name == "pu_" + Util::to_string<int>(type)) return type;
    }
    return std::nullopt;
}

}  // namespace

struct Level::Loading {
    /// They join the maze after the turns of the path.
    std::vector<std::unique_ptr<Examiner>> examiners;
};

void Level::loadTMX() {
    tileMap = add(std::make_shared<TileMap>("tiled/level" + Util::to_string(id) + ".tmx"));
    figures = add(std::make_shared<FigureLayer>());
    camera.setBoundary(tileMap->getBoundingBox());
    maze = Maze(tileMap->getMapSize(), tileMap->getTileSize(), readPath(*tileMap));
    // Read before the objects, because createPowerUp leaves out the cards listed here.
    collectedPowerUps = GData::getInstance()->getCollectedPowerUp(id);

    Loading loading;
    for (const ValueMap& object : tileMap->getObjectGroup("objects")) loadObject(object, loading);
    // createHero and setupGUI use both turns without a check, so a map lacking either must fail
    // here.
    if (!startTurn) throw AssetError(tileMap->getFile(), "the level has no \"start\"");
    if (!stopTurn) throw AssetError(tileMap->getFile(), "the level has no \"stop\"");

    maze.addPathTurns();
    for (auto& loaded : loading.examiners) {
        // Done before the move below, which leaves loaded empty.
        maze.openOntoPath(*loaded);
        examiners.push_back(maze.addTurn(std::move(loaded)));
    }
    // Last, when the gates, the examiners and the blocks are all in the maze with their ids set.
    maze.connectBlocks();
}

void Level::loadObject(const ValueMap& object, Loading& loading) {
    const std::string& name = object["name"].asString();
    const Rect box = boundsOf(object);
    // Asked for only by the objects that mean something; the others may lie anywhere.
    const auto onMap = [&](Vec2 point) {
        if (tileMap->getBoundingBox().contains(point)) return point;
        throw AssetError(tileMap->getFile(), "\"" + name + "\" lies outside the map");
    };

    if (name == "start") {
        startTurn = maze.addTurn(std::make_unique<Turn>(onMap(box.center()), true, false, false, false));
    } else if (name == "stop") {
        stopTurn = maze.addTurn(std::make_unique<Turn>(onMap(box.center())));
    } else if (name == "coin") {
        createCoin(onMap(box.center()));
    } else if (name == "q_coin") {
        createCoinGate(onMap(box.center()), object["num"].asInt())->setBlockId(object["block_id"].asInt());
    } else if (name == "q_video") {
        // Both gates are tested before the general "q_" below, which would take them for
        // examiners.
        createVideoGate(onMap(box.center()))->setBlockId(object["block_id"].asInt());
    } else if (name.find("q_") != std::string::npos) {
        loadExaminer(object, onMap(box.center()), loading);
    } else if (name == "block") {
        const auto block = Sprite::create("block.png");
        // Placed from the box's corner plus half a cell, so the size drawn in the map does not
        // matter. The object's id travels with the sprite as its tag.
        figures->place(block, onMap(Vec2{box.x, box.y} + cellSize / 2))->setTag(object["id"].asInt());
        maze.addBlock(block);
    } else if (const auto card = cardNamed(name)) {
        createPowerUp(object["id"].asInt(), *card, object["friend_id"].asInt(), onMap(box.center()));
    }
}

void Level::loadExaminer(const ValueMap& object, Vec2 at, Loading& loading) {
    const std::string& name = object["name"].asString();
    auto subject = examinerSubject(name);
    // An examiner whose name gives no subject takes that of the one loaded before it, so the order
    // of objects in the map counts. The first has nothing to fall back on and is skipped.
    if (!subject && !loading.examiners.empty()) subject = loading.examiners.back()->getQuestionType();
    if (!subject)
        return log::warning("level", tileMap->getFile() + ": skipping \"" + name + "\", which names no subject");

    auto made =
        createExaminer(*subject, at, object["diff_min"].asInt(), object["diff_max"].asInt(), object["num"].asInt());
    made->setBlockId(object["block_id"].asInt());
    // In percent: 70 becomes 0.7, and 0 leaves the examiner's own threshold as it is.
    if (const int percent = object["score"].asInt()) made->setThreshold(static_cast<float>(percent) / 100);
    loading.examiners.push_back(std::move(made));
}

std::unique_ptr<Examiner> Level::createExaminer(QuestionType type, Vec2 at, int diffMin, int diffMax, int num) {
    auto made = std::make_unique<Examiner>(
        type, figures->place(Sprite::create("q1.png"), at - Vec2{0, 18}, anchor::bottom), at);
    made->setDifficulty(diffMin, diffMax);
    made->setNumQuestion(num);
    return made;
}

CoinGate* Level::createCoinGate(Vec2 at, int price) {
    const auto view = std::make_shared<Node>();
    view->add(Sprite::create("q_coin.png"), {0, 0}, anchor::bottom);
    view->add(ui::label(Util::to_string(price), 20), {24, 64}, anchor::right);
    figures->place(view, at);
    // The gate and the figure layer share this view. The maze takes the gate, and the pointer
    // returned lets the caller set its block id.
    CoinGate* gate = maze.addTurn(std::make_unique<CoinGate>(at, view, price));
    maze.openOntoPath(*gate);
    return gate;
}

VideoGate* Level::createVideoGate(Vec2 at) {
    VideoGate* gate = maze.addTurn(std::make_unique<VideoGate>(at));
    figures->place(gate->getNode(), at);
    maze.openOntoPath(*gate);
    return gate;
}

void Level::createCoin(Vec2 at) {
    addItem(std::make_shared<Coin>(), at);
}

void Level::createPowerUp(int objectId, PowerUpType type, FriendId friendId, Vec2 at) {
    // Cards are remembered by their object id, so renumbering a map's objects would bring
    // collected cards back or hide others.
    if (std::ranges::count(collectedPowerUps, objectId) > 0) return;
    addItem(PowerUp::create(type, objectId, cast::isFriend(friendId) ? friendId : 0), at);
}
