/*
 * Drives an engine without a real window, frame by frame, and lets a test touch the screen and
 * read it as a person would. Time passes only in `step`, and each touch or key runs a frame, so a
 * test repeats the same way. Nodes are looked up by caption or picture among those that can be
 * seen. A logged error fails the test unless `expectError` announced it beforehand, and the
 * destructor checks that the announced ones came.
 */
#include "support/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr int framesPerSecond = 60;

fs::path makeTemporaryFolder() {
    // mkdtemp replaces the X's in place, so afterwards the string holds the name of the new
    // folder.
    std::string pattern = fs::temp_directory_path() / "gimo-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

/// A label's text or the name of the picture shown; empty for other nodes.
std::string describe(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getSpriteFrame().name;
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->getSpriteFrame().name;
    return "";
}

// Only an opaque picture or a plain colour layer at full opacity can hide what is behind it.
// Testing two opposite corners is enough for a rectangle, and the one unit of slack forgives
// rounding at the window's edge.
bool hidesAllBehindIt(const Node& node, const Rect& window) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite ? !sprite->getSpriteFrame().opaque : !dynamic_cast<const LayerColor*>(&node)) return false;
    const Rect box = node.getWorldBoundingBox();
    return node.getDisplayedOpacity() == 255 && box.contains({1, 1}) &&
           box.contains({window.width - 1, window.height - 1});
}

bool isInside(const Node& node, const Rect& window) {
    const Rect overlap = node.getWorldBoundingBox().intersection(window);
    // Zero is allowed, so that a node without a size, or one just touching the edge, still counts.
    return overlap.width >= 0 && overlap.height >= 0;
}

std::string listOf(const std::vector<Node*>& nodes) {
    std::string list;
    for (const Node* node : nodes) {
        const std::string entry = " [" + describe(*node) + "]";
        // The brackets are part of the search, so [OK] is still listed after [OKE], while a
        // repeated entry is left out.
        if (entry != " []" && list.find(entry) == std::string::npos) list += entry;
    }
    return list;
}

}  // namespace

fs::path sourceFolder() {
    return GIMO_SOURCE_DIR;
}

Player::Player() : root(makeTemporaryFolder()) {
    fs::create_directory(dataFolder());
    fs::create_directory(assetFolder());
    // The sink holds `this`, so it must be removed before the player is gone.
    log::setSink([this](log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == log::Level::Error) onError(logLines.back());
    });
}

Player::~Player() {
    // The engine goes first, while the sink still listens, so that errors during its shutdown are
    // judged too.
    runningEngine.reset();
    log::setSink(nullptr);
    for (const auto& expected : expectedErrors) {
        EXPECT_TRUE(expected.seen) << "No error held the text: " << expected.fragment;
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void Player::start() {
    // Seeding at every start makes a restarted engine draw the same random numbers again.
    random::seed(options.seed);
    // Both clocks are worked out from the frame count: after 90 frames the steady one shows 1500
    // ms and the Unix one has gained 1 second. The count is not reset here, so time goes on across
    // a restart.
    runningEngine = std::make_unique<Engine>(Config{
        .searchFolders = {assetFolder(), sourceFolder() / "assets"},
        .writableFolder = dataFolder(),
        .createView =
            [this](const std::string&, const GLContextAttrs& attrs) {
                return std::make_unique<OffscreenView>(options.window, attrs);
            },
        .audioOutput = options.audio,
        .openURL =
            [this](const std::string& url) {
                // The address is only noted, and the caller is told that it was opened.
                openedURLs.push_back(url);
                return true;
            },
        .unixTime = [this] { return 1'700'000'000 + frameCount / framesPerSecond; },
        .steadyTime = [this] { return std::chrono::steady_clock::time_point(frameCount * 1000ms / framesPerSecond); },
    });
    audio().setPlayObserver([this](const Audio::Play& play) { sounds.push_back(fs::path(play.path).stem()); });
}

void Player::stop() {
    runningEngine.reset();
}

void Player::writeAsset(const std::string& name, const std::string& content) const {
    // A name may hold folders, as in "tiled/level1.tmx", and a file stream does not create them.
    fs::create_directories((assetFolder() / name).parent_path());
    std::ofstream(assetFolder() / name, std::ios::binary) << content;
}

void Player::writeAsset(const std::string& name, const Image& image) const {
    fs::create_directories((assetFolder() / name).parent_path());
    image.savePng(assetFolder() / name);
}

void Player::step(int frames) {
    for (int i = 0; i < frames; ++i, ++frameCount) {
        runFrame(*runningEngine);
        // The engine keeps a failure to itself; throwing it here ends the test at the frame where
        // it happened.
        if (const auto& failure = runningEngine->getFailure()) throw std::runtime_error("The game failed: " + *failure);
    }
}

void Player::wait(float seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, and 0.01 seconds still make 1.
    step(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void Player::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is checked before the first frame, so one that already holds costs no time.
    // The limit is in seconds of game time, not of real time.
    for (int frames = 0; !condition(); ++frames) {
        if (static_cast<float>(frames) > limit * framesPerSecond) {
            throw std::runtime_error("Waited in vain. The screen shows:" + listOf(visibleNodes()));
        }
        step();
    }
}

void Player::waitFor(const std::string& captionOrPicture, float limit) {
    waitUntil([&] { return sees(captionOrPicture); }, limit);
}

void Player::tap(Vec2 location) {
    press(location);
    release();
}

void Player::tap(const std::string& captionOrPicture) {
    tap(find(captionOrPicture));
}

void Player::tap(const Node& node) {
    tap(node.getWorldBoundingBox().center());
}

void Player::press(Vec2 location) {
    // The place is remembered because `release` lifts the finger wherever it was last.
    director().getInput().touchDown(finger = location);
    step();
}

void Player::moveTo(Vec2 location) {
    director().getInput().touchMove(finger = location);
    step();
}

void Player::release() {
    director().getInput().touchUp(finger);
    step();
}

void Player::swipe(Vec2 offset) {
    const Size window = director().getWinSize();
    swipe({window.width / 2, window.height / 2}, offset);
}

void Player::swipe(Vec2 from, Vec2 offset) {
    press(from);
    moveTo(from + offset);
    release();
}

void Player::pressKey(KeyCode key) {
    director().getInput().keyDown(key);
    director().getInput().keyUp(key);
    step();
}

// Lists the nodes from back to front, which `find` relies on. The cover comes after the scene
// because it lies over it, and may be null.
std::vector<Node*> Player::visibleNodes() const {
    const Rect window{0, 0, director().getWinSize().width, director().getWinSize().height};
    std::vector<Node*> found;
    for (Node* tree : {static_cast<Node*>(director().getRunningScene()), director().getCover()}) {
        if (!tree) continue;
        tree->forEach([&](Node& node) {
            if (!node.isShown() || node.getDisplayedOpacity() == 0) return;
            // Whatever was collected so far lies behind this node, so it is dropped; the node
            // itself is kept.
            if (hidesAllBehindIt(node, window)) found.clear();
            found.push_back(&node);
        });
    }
    std::erase_if(found, [&](const Node* node) { return !isInside(*node, window); });
    return found;
}

std::vector<Node*> Player::findAll(const std::string& captionOrPicture) const {
    std::vector<Node*> found = visibleNodes();
    std::erase_if(found, [&](const Node* node) { return describe(*node) != captionOrPicture; });
    return found;
}

Node& Player::find(const std::string& captionOrPicture) const {
    const auto found = findAll(captionOrPicture);
    // If several match, the last one lies in front and is the one a finger would hit.
    if (!found.empty()) return *found.back();
    throw std::runtime_error("There is no [" + captionOrPicture + "]. The screen shows:" + listOf(visibleNodes()));
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> found;
    for (const Node* node : visibleNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && !label->getString().empty()) found.push_back(label->getString());
    }
    return found;
}

Image Player::screenshot() {
    return director().capture();
}

void Player::saveScreenshot(const fs::path& path) {
    screenshot().savePng(path);
}

bool Player::heard(const std::string& name) const {
    return std::ranges::any_of(sounds, [&](const std::string& sound) {
        // Numbered variants count as the same sound: "click" accepts "click_3", but not "click_12"
        // or "clicks".
        return sound == name || (sound.starts_with(name + "_") && sound.size() == name.size() + 2);
    });
}

bool Player::logged(const std::string& fragment) const {
    return std::ranges::any_of(logLines, [&](const auto& line) { return line.find(fragment) != std::string::npos; });
}

void Player::expectError(const std::string& fragment) {
    expectedErrors.push_back({fragment});
}

void Player::onError(const std::string& line) {
    bool wanted = false;
    for (auto& expected : expectedErrors) {
        // There is no early exit, so one line can fulfil several expectations, and one expectation
        // covers any number of lines.
        if (line.find(expected.fragment) != std::string::npos) wanted = expected.seen = true;
    }
    EXPECT_TRUE(wanted) << "Unexpected error: " << line;
}
