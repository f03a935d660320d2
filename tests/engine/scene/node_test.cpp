/*
 * Checks the life of nodes: where they lie, in what order they are visited, when they are updated,
 * taken off and freed, and how actions move them. Most life cycle tests use nodes that write their
 * events into one shared diary, so the order across several nodes can be compared as a list. The
 * diary is emptied before the step under test, which leaves out the entries from setting up.
 */
#include "engine/scene/ticker.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes what happens to it into a shared diary.
class Diarist : public Scene {
public:
    // Updates are scheduled here, so a diarist reports them as soon as it is in a running scene.
    Diarist(std::string name, std::vector<std::string>& diary) : diary(diary) {
        setName(std::move(name));
        scheduleUpdate();
    }
    ~Diarist() override { note("freed"); }

    void onEnter() override {
        Scene::onEnter();
        note("entered");
    }
    void onExit() override {
        Scene::onExit();
        note("left");
    }
    void update(float) override {
        // Noted before the hook runs, so whatever the hook causes appears after the update itself.
        note("updated");
        if (onUpdate) onUpdate();
    }

    std::function<void()> onUpdate;

private:
    void note(const std::string& what) { diary.push_back(getName() + " " + what); }

    std::vector<std::string>& diary;
};

/// A base, so that the diary outlives the engine's nodes.
struct Diary {
    std::vector<std::string> diary;
};

// Bases are destroyed in reverse order, so Diary must stay first: nodes freed along with
// EngineTest still write their last entry.
class NodeTest : protected Diary, public EngineTest {
protected:
    std::shared_ptr<Diarist> diarist(const std::string& name) { return std::make_shared<Diarist>(name, diary); }
    std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }
};

TEST_F(NodeTest, TheBoundingBoxFollowsAnchorScaleAndClockwiseRotation) {
    Node* parent = scene().add(std::make_shared<Node>(), {100, 200});
    Node* node = parent->add(std::make_shared<Node>(), {10, 20}, anchor::left);
    node->setContentSize({40, 10});
    node->setScale(2);
    // The scaled size is 80 by 20. The left anchor sits at half the height, so the box starts at y
    // = 20 - 10 = 10.
    EXPECT_EQ(node->getBoundingBox(), (Rect{10, 10, 80, 20}));

    // The anchor lies at 110, 220 in the world. A clockwise quarter turn points the long side down
    // from there, so the top is 220 and the left edge 110 - 10 = 100.
    node->setRotation(90);
    const Rect box = node->getWorldBoundingBox();
    EXPECT_NEAR(box.left(), 100, 1e-3);
    EXPECT_NEAR(box.top(), 220, 1e-3);
    EXPECT_NEAR(box.height, 80, 1e-3);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByAge) {
    for (const auto& [name, z] : {std::pair{"c", 1}, {"a", 0}, {"behind", -1}, {"b", 0}})
        scene().addChild(diarist(name), z);
    scene().setName("scene");
    std::vector<std::string> order;
    scene().forEach([&](Node& node) { order.push_back(node.getName()); });
    // The scene itself comes after its children with negative z and before the others. Equal z
    // keeps the order of adding, so a precedes b.
    EXPECT_THAT(order, ElementsAre("behind", "scene", "a", "b", "c"));
}

TEST_F(NodeTest, ANodeTakenOffStopsAtOnceAndLivesToTheEndOfTheFrame) {
    Diarist* first = scene().add(diarist("first"));
    Diarist* second = scene().add(diarist("second"));
    // This function is a member of the node it removes, so freeing the node at once would destroy
    // the function while it runs. The second node leaves before its turn and must not be updated
    // any more.
    first->onUpdate = [&] {
        first->removeFromParent();
        second->removeFromParent();
        diary.push_back(first->getName() + " is still there");
    };
    takeDiary();
    player.step();
    EXPECT_THAT(diary, ElementsAre("first updated", "first left", "second left", "first is still there", "first freed",
                                   "second freed"));
}

TEST_F(NodeTest, ASceneIsReplacedAtTheSwapAndNotInsideTheCall) {
    Diarist* old = show(diarist("old"));
    old->onUpdate = [&] {
        director().replaceScene(diarist("new"));
        diary.push_back(director().getRunningScene()->getName() + " still runs");
    };
    takeDiary();
    player.step();
    // The old scene is freed last, after the new one has entered, and the new one gets no update
    // in this step.
    EXPECT_THAT(diary, ElementsAre("old updated", "old still runs", "old left", "new entered", "old freed"));
}

TEST_F(NodeTest, PauseHoldsANodeAndCleanupEndsItsUpdatesAndActions) {
    const auto node = diarist("node");
    scene().addChild(node);
    node->runAction(action::moveBy(1, {60, 0}));
    node->pause();
    takeDiary();
    player.step();
    EXPECT_THAT(takeDiary(), ElementsAre());
    node->resume();

    // The test holds the node itself, so taking it off does not free it. Without cleanup the move
    // goes on and one step adds 60 / 60 = 1. With cleanup the action is gone and x stays at 1.
    for (const bool cleanup : {false, true}) {
        node->removeFromParent(cleanup);
        scene().addChild(node);
        takeDiary();
        player.step();
        EXPECT_EQ(takeDiary().empty(), cleanup);
        EXPECT_NEAR(node->getPosition().x, 1, 1e-3);
    }
}

TEST_F(NodeTest, TickersAndEventListenersEndWithTheirOwners) {
    auto ticker = std::make_unique<Ticker>([&](float dt) { diary.push_back(dt == 1.0f / 60 ? "tick" : "odd tick"); });
    Node* node = scene().add(std::make_shared<Node>());
    node->addEventListener("news", [&](const std::any& data) { diary.push_back(std::any_cast<std::string>(data)); });
    const auto round = [&] {
        // The listener's any_cast needs the exact type, so a std::string is sent and not a bare
        // literal.
        director().dispatchEvent("news", std::string("heard"));
        director().dispatchEvent("gossip", std::string("overheard"));
        player.step();
    };
    round();
    ticker.reset();
    node->removeFromParent();
    round();
    EXPECT_THAT(diary, ElementsAre("heard", "tick"));
}

TEST_F(NodeTest, EasingsShapeTheWayAndEndExactly) {
    const Action move = action::moveTo(1, {100, 0});
    // Values at half time: easeOut gives 100 * 0.5^(1/2) = 70.7, and easeBackOut is already past
    // its goal, yet each must end at exactly 100.
    const std::pair<Action, float> halfway[] = {{move, 50},
                                                {action::easeOut(move, 2), 70.7f},
                                                {action::easeBackOut(move), 108.75f},
                                                {action::easeBounceOut(move), 76.6f},
                                                {action::easeSineInOut(move), 50}};
    for (const auto& [eased, x] : halfway) {
        Node* node = scene().add(std::make_shared<Node>());
        node->runAction(eased);
        player.wait(0.5f);
        EXPECT_NEAR(node->getPosition().x, x, 0.1);
        player.wait(0.5f);
        EXPECT_EQ(node->getPosition().x, 100);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(NodeTest, ASequenceSkipsNoStepAndCanBeRunAgainOrForever) {
    // The steps add up to 0.5 seconds. The first is shorter than a frame and the second takes no
    // time, so one frame has to pass through several steps and carry the remaining time over.
    const Action hop = action::sequence(
        {action::moveBy(0.001f, {10, 0}), action::scaleTo(0, 2), action::fadeOut(0.25f), action::fadeIn(0.249f)});
    Node* node = scene().add(std::make_shared<Node>());
    node->runAction(hop);
    player.wait(0.25f);
    // After 0.25 seconds the fade has run 0.249 of its 0.25, which leaves an opacity of about 1.
    EXPECT_LE(node->getOpacity(), 2);
    EXPECT_EQ(node->getScale().x, 2);
    player.wait(1);
    EXPECT_EQ(node->getOpacity(), 255);

    node->runAction(action::repeatForever(hop));
    player.wait(1.25f);
    // Hops start at 0, 0.5 and 1 second, and each moves 10 almost at once: 10 from the first run
    // plus 30 makes 40.
    EXPECT_EQ(node->getPosition().x, 40);
}

}  // namespace
