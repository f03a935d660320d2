/*
 * Writes adventure levels from rows of letters and plays them through the touches of a
 * `GamePlayer`, reading the state back from the running scene. A level is opened from the map with
 * `startLevel`; the functions that ask for the hero or the maze need it to be the running scene.
 * `solveLevel` ties the rest together: it answers whatever panel is open, and otherwise lets a new
 * `Pathfinder` choose one swipe, until the completed panel appears.
 */
#include "support/adventure_moves.h"

#include <deque>
#include <set>
#include <sstream>

#include "adventure/level/result_panels.h"
#include "adventure/map/level_map.h"
#include "core/items/coin.h"
#include "frontend/ui/counters.h"

using namespace engine;

namespace adventure_moves {
namespace {

/// An object's name, then its properties.
const std::map<char, std::string> legend{
    {'S', "start"},
    {'F', "stop"},
    {'o', "coin"},
    {'E', "q_umum num=1 diff_min=1 diff_max=4"},
    {'M', "q_mf num=1 diff_min=1 diff_max=4"},
    {'T', "q_ktr num=1 diff_min=1 diff_max=4 score=100"},
    {'C', "q_coin num=1"},
    {'V', "q_video"},
    {'x', "block id=1"},
    {'y', "block id=2"},
    {'1', "pu_1 id=11"},
    {'2', "pu_2 id=12"},
    {'3', "pu_3 id=13"},
    {'4', "pu_4 id=14 friend_id=6"},
};

// Turns "name key=value key=value" into one map object. A key given twice keeps its last value,
// which is how a caller's properties override the legend: "q_coin num=1 num=5" yields num 5. An
// empty description gives an object with no name and no properties, as the path tiles use. Values
// end at a blank.
std::string objectXml(std::size_t column, std::size_t row, const std::string& description) {
    std::istringstream words(description);
    std::string name;
    words >> name;
    std::map<std::string, std::string> values;
    for (std::string key; std::getline(words >> std::ws, key, '=');) words >> values[key];

    std::ostringstream xml;
    xml << "<object name='" << name << "' x='" << column * 64 << "' y='" << row * 64
        << "' width='64' height='64'><properties>";
    for (const auto& [key, value] : values) xml << "<property name='" << key << "' value='" << value << "'/>";
    return xml.str() + "</properties></object>";
}

/// Finds the way on, from what a player can see of the maze.
class Pathfinder {
public:
    // Takes a snapshot of the purse, the coins and the finish, so it is out of date as soon as the
    // hero collects something. The purse comes from the text of the counter on the screen and
    // stays 0 when there is no counter.
    explicit Pathfinder(const GamePlayer& player) : maze(level(player).getMaze()) {
        level(player).forEach([this](Node& node) {
            if (dynamic_cast<ui::CoinCounter*>(&node))
                purse = std::stoi(dynamic_cast<Label&>(*node.getChildren()[0]).getString());
        });
        const auto* map = player.findNode<TileMap>();
        for (const NodePtr& figure : level(player).getFigures().findIn(map->getBoundingBox())) {
            if (dynamic_cast<Coin*>(figure.get())) coins.insert(Cell::at(figure->getPosition()));
        }
        for (const ValueMap& object : map->getObjectGroup("objects")) {
            if (object["name"].asString() == "stop") finish = Cell::at(boundsOf(object).center());
        }
    }

    /// Towards the nearest coin or examiner, or else the finish.
    Direction firstStep(Cell from) const {
        // Searches breadth first, and each queued cell carries the first step of its route, so no
        // path has to be traced back. The finish is only remembered when met, because the search
        // goes on for something to fetch: a coin five cells away wins over a finish two cells
        // away.
        Direction toFinish = NoDirection;
        std::set<Cell> seen{from};
        for (std::deque<std::pair<Cell, Direction>> open{{from, NoDirection}}; !open.empty(); open.pop_front()) {
            const auto [cell, first] = open.front();
            // The hero's own cell is no goal, since reaching it would take no step.
            if (cell != from && (coins.contains(cell) || dynamic_cast<const Examiner*>(turnIn(cell)))) return first;
            if (cell == finish) toFinish = first;
            for (const Direction way : allDirections) {
                const Cell next = cell.towards(way);
                // Cells are marked when they are queued, not when they are visited, so none enters
                // the queue twice.
                if (canEnter(next) && seen.insert(next).second)
                    open.emplace_back(next, first == NoDirection ? way : first);
            }
        }
        if (toFinish == NoDirection) throw std::runtime_error("The finish cannot be reached");
        return toFinish;
    }

private:
    static Vec2 centerOf(Cell cell) { return (Vec2{cell.x, cell.y} + 0.5f) * cellSize; }

    const Turn* turnIn(Cell cell) const {
        // The turn found may lie further ahead, so it counts only if it sits exactly at the centre
        // of this cell.
        const Turn* turn = maze.findTurnAhead(centerOf(cell), North, Maze::Here::Count);
        return turn && turn->getPosition() == centerOf(cell) ? turn : nullptr;
    }

    bool canEnter(Cell cell) const {
        // A coin gate is open if the purse covers it: with 3 coins, a gate of 4 is treated as a
        // wall until a later `Pathfinder` reads a fuller purse. A video gate is a wall throughout.
        // Cells without a turn, and turns of other kinds, can be entered.
        if (!maze.isPath2(cell.x, cell.y)) return false;
        const Turn* turn = turnIn(cell);
        const auto* toll = dynamic_cast<const CoinGate*>(turn);
        return toll ? toll->getNumCoins() <= purse : !dynamic_cast<const VideoGate*>(turn);
    }

    // Belongs to the running level, so a `Pathfinder` must not outlive it.
    const Maze& maze;
    std::set<Cell> coins;
    Cell finish;
    int purse = 0;
};

}  // namespace

// Needs at least one row, and the first one sets the width of the map.
void writeLevel(const Player& player, int id, const std::vector<std::string>& rows,
                const std::map<char, std::string>& properties) {
    std::string path, objects;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char letter = rows[row][column];
            // Every letter but the dot also lays a path tile, so objects always stand on the path.
            if (letter != '.') path += objectXml(column, row, "");
            if (!legend.contains(letter)) continue;
            // The caller's properties follow the legend's, so they win where both name the same
            // key.
            objects += objectXml(column, row,
                                 legend.at(letter) + " " + (properties.contains(letter) ? properties.at(letter) : ""));
        }
    }
    player.writeAsset("tiled/level" + std::to_string(id) + ".tmx",
                      "<map orientation='orthogonal' tilewidth='64' tileheight='64' width='" +
                          std::to_string(rows[0].size()) + "' height='" + std::to_string(rows.size()) +
                          "'><objectgroup name='path'>" + path + "</objectgroup><objectgroup name='objects'>" +
                          objects + "</objectgroup></map>");
}

// The finger moves by as much as the node is off the middle: in a window 960 high, a node at 200
// makes it go from 480 up to 760, dragging the map 280 along.
void scrollTo(GamePlayer& player, const Node& node) {
    const Vec2 middle{4, director().getWinSize().height / 2};
    player.press(middle);
    player.moveTo(middle + Vec2{0, middle.y - node.getNodeToWorld().origin.y});
    player.step();  // A finger that rests before it lifts flings nothing.
    player.release();
}

void startLevel(GamePlayer& player, int id) {
    const Node* wanted = nullptr;
    director().getRunningScene()->forEach([&](Node& node) {
        if (const auto* icon = dynamic_cast<LevelMap::Icon*>(&node); icon && icon->getLevel() == id) wanted = icon;
    });
    if (!wanted) throw std::runtime_error("The map shows no level " + std::to_string(id));
    // A tap goes to the node's place in the window, so the button must be scrolled into view
    // first.
    scrollTo(player, *wanted);
    player.tap(*wanted);
    if (player.sees("Petunjuk")) player.tap("close_btn.png");
}

Level& level(const GamePlayer&) {
    // Throws std::bad_cast while another scene is running.
    return dynamic_cast<Level&>(*director().getRunningScene());
}

Vec2 heroCell(const GamePlayer& player) {
    // Positions are cell centres: 2.5 cells from the left is column 2. Between two cells the
    // result is a fraction.
    return level(player).getHero().getNode()->getPosition() / cellSize - 0.5f;
}

void swipe(GamePlayer& player, Direction direction) {
    player.swipe(stepOf(direction) * 40.0f);
}

void walk(GamePlayer& player, Direction direction) {
    swipe(player, direction);
    waitForHero(player);
}

void waitForHero(GamePlayer& player) {
    player.waitUntil([&] { return !level(player).getHero().isMoving(); });
}

void answerRightly(GamePlayer& player) {
    // This caption tells a typed question from those answered by a button.
    if (!player.sees("Nyerah")) return player.answer(true);
    player.type(player.shownQuestion()->answer);
    player.tap("input_btn.png");
}

void playRound(GamePlayer& player, bool rightly) {
    player.tap("Siap");
    // The number of questions need not be known, as the result page ends the loop.
    while (!player.sees("Terimakasih")) {
        if (rightly) {
            answerRightly(player);
        } else {
            // A typed question has no wrong button to tap, so it is given up instead.
            player.sees("Nyerah") ? player.tap("Nyerah") : player.answer(false);
        }
    }
}

void finishRound(GamePlayer& player, bool rightly) {
    playRound(player, rightly);
    player.tap("Terimakasih");
    waitForHero(player);
}

void useCard(GamePlayer& player, PowerUpType type) {
    player.tap("items.png");
    player.tap(cards::mediumPicture(type));
    player.tap("Gunakan");
}

void solveLevel(GamePlayer& player) {
    // Panels are dealt with before any swipe. The limit on moves turns a level that cannot be
    // solved into an error instead of an endless loop.
    for (int moves = 0; !player.findNode<LevelCompleted>(); ++moves) {
        if (moves > 1000) throw std::runtime_error("The hero walks in circles");
        if (player.sees("Siap")) {
            finishRound(player, true);
        } else if (player.sees("OK")) {
            player.tap(player.sees("Nggak mau") ? "Nggak mau" : "OK");
            waitForHero(player);
        } else {
            // Built anew for every move, so that the coins, the purse and the hero's cell are
            // current.
            walk(player, Pathfinder(player).firstStep(Cell::at(level(player).getHero().getNode()->getPosition())));
        }
    }
}

}  // namespace adventure_moves
