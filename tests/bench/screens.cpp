// Takes the gallery's tours, and times each screen where the gallery would photograph it.

#include <map>

#include "bench/measure.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "gallery/gallery.h"

using namespace engine;

namespace {

// Milliseconds by screen name, filled by shoot() while the tests run and read by Summary after
// them. A name shot twice keeps its later time.
std::map<std::string, double> frames;

/// The reference: three translucent pictures, each as large as the window.
double threeBlendedQuads() {
    Player player;
    player.start();
    director().createView("");
    const auto veil = std::make_shared<Texture>(Image{540, 960, std::vector<Color>(540 * 960, {200, 100, 50, 128})});
    const auto scene = std::make_shared<Scene>();
    for (int i = 0; i < 3; ++i) scene->add(std::make_shared<Sprite>(SpriteFrame::whole(veil)), {270, 480});
    director().replaceScene(scene);
    director().swapScenes();
    return measure::drawnFrame();
}

class Summary : public testing::Environment {
    void TearDown() override {
        if (frames.empty()) return;
        const double reference = threeBlendedQuads();
        // A multimap, so that two screens with equal times both get their row.
        std::multimap<double, std::string, std::greater<>> slowestFirst;
        for (const auto& [name, time] : frames) slowestFirst.emplace(time, name);
        for (const auto& [time, name] : slowestFirst) {
            // The goal limits the ratio and not the milliseconds: 10 ms against a reference of 5
            // ms is 2.00 times, which meets 2.5.
            measure::report("a drawn frame of " + name, time, "three blended quads", reference, "ms", time / reference,
                            "times", 2.5);
        }
    }
};

// GoogleTest takes ownership of the object and calls its TearDown once the tests have run. The
// variable exists only to register it during static initialization.
const auto* const summary = testing::AddGlobalTestEnvironment(new Summary);

}  // namespace

void Gallery::shoot(const std::string& name) {
    frames[name] = measure::drawnFrame();
}

void Gallery::keep(const std::filesystem::path&, const std::string&) {}

INSTANTIATE_TEST_SUITE_P(Bench, Gallery, testing::Values(Size{540, 960}));
