/*
 * Gives a test a running engine with a view and an empty scene, both at construction and after
 * each restart.
 */
#include "support/engine_test.h"

using namespace engine;

EngineTest::EngineTest() {
    restart();
}

void EngineTest::restart() {
    player.stop();
    player.start();
    setUpDisplay();
}

void EngineTest::setUpDisplay() {
    const Size design{540, 960};
    const Size window = player.options.window;
    // A square window (1 against 0.5625) keeps the design's height, a narrower one its width.
    const bool isWider = window.width / window.height > design.width / design.height;
    director().createView("Test");
    director().setDesignResolution(design, isWider ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth);
    show(std::make_shared<Scene>());
}
