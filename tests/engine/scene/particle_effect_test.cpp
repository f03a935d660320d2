/*
 * Plays a fireworks effect in a scene and checks its spread, its batching and its end, then gives
 * the loader damaged copies of the same file. The copies are made from the good file's text, so
 * each case has one known difference.
 */
#include "engine/scene/particle_effect.h"

#include "drawing.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using ParticleEffectTest = EngineTest;

const std::string fireworks = "particles/fw.plist";

TEST_F(ParticleEffectTest, TheFireworksSpreadWideRainDownAndEnd) {
    const auto effect = std::make_shared<ParticleEffect>(fireworks);
    effect->setRemoveWhenEnded(true);
    scene().add(effect, {270, 920});

    player.wait(2.3f);
    const Canvas canvas = canvasOf(*effect, {540, 960});
    EXPECT_EQ(canvas.getBatches().size(), 1u);
    // Passes as soon as one vertex satisfies the condition, so the checks below show that some
    // particle got left of 110, right of 430 or under 660, not that all did.
    const auto reaches = [&](auto beyond) {
        return std::ranges::any_of(canvas.getVertices(), beyond, &Canvas::Vertex::position);
    };
    EXPECT_TRUE(reaches([](Vec2 at) { return at.x < 110; }));
    EXPECT_TRUE(reaches([](Vec2 at) { return at.x > 430; }));
    EXPECT_TRUE(reaches([](Vec2 at) { return at.y < 660; }));
    EXPECT_FALSE(effect->hasEnded());

    player.wait(1);
    EXPECT_TRUE(effect->hasEnded());
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(ParticleEffectTest, ABadFileIsReportedAndHasEndedAtOnce) {
    const std::string good = files().read(fireworks);
    // Puts the new value right after the key and leaves the old value to a key called "unused".
    // The plist therefore keeps its pairs of key and value, and the number is the one thing that
    // can be wrong.
    const auto with = [&](const std::string& key, const std::string& value) {
        const std::string tag = "<key>" + key + "</key>";
        return replaced(good, tag, tag + "<real>" + value + "</real><key>unused</key>");
    };
    const std::pair<std::string, std::string> cases[] = {
        {replaced(good, "bursts", "other"), "bad.plist: it needs"},
        {replaced(good, "fw.png", "absent.png"), "absent.png"},
        {with("count", "2000000000"), "bad.plist: \"count\""},
        {with("drag", "0"), "bad.plist: \"drag\""},
        {with("picture", "99"), "bad.plist: \"picture\""},
    };
    for (const auto& [content, problem] : cases) {
        player.writeAsset("particles/bad.plist", content);
        player.expectError(problem);
        EXPECT_TRUE(ParticleEffect("particles/bad.plist").hasEnded()) << problem;
    }
}

}  // namespace
