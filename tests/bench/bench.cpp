/*
 * Measures launch time, memory and frame times, and reports each figure beside a reference such as
 * a bare window, the frame budget or level 1. Launch times and the bare window's memory come from
 * child processes. The other figures are taken in this process while it plays, mostly with a
 * function in player.runFrame that times frames or skips their drawing. playEveryMode goes to the
 * mode selection and sets up the save first, so rounds can follow one another.
 */
#include <cstdlib>
#include <fstream>

#include <GLES2/gl2.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/measure.h"
#include "support/adventure_moves.h"
#include "support/game_test.h"
#include "support/humor_moves.h"
#include "support/versus_moves.h"

using namespace engine;
using namespace measure;
namespace fs = std::filesystem;

namespace {

constexpr double mebibyte = 1024 * 1024;

double peakOf(const rusage& usage) {
    // Linux gives ru_maxrss in kilobytes, so 51200 comes out as 50 MiB.
    return static_cast<double>(usage.ru_maxrss) * 1024 / mebibyte;
}

struct Launch {
    double time;
    double peakMemory;
};

/// Runs a program that lies beside this one, up to the end of its first frame.
Launch launchOnce(std::vector<std::string> command) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    rusage usage{};
    int status = 0;
    const double time = timeOf([&] {
        const pid_t child = fork();
        if (child == 0) {
            // Set after the fork, these variables reach the launched program but not the benchmark
            // itself.
            setenv("LD_PRELOAD", (folder / "libfirst_frame.so").c_str(), 1);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::vector<char*> argv;
            for (std::string& word : command) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv((folder / command[0]).c_str(), argv.data());
            // Reached only if execv fails. Without it the child would go on as a second copy of
            // the benchmark; 127 makes the status check below fail.
            _exit(127);
        }
        // Gives the usage of this one child, where RUSAGE_CHILDREN would report the largest of all
        // so far. The measured time runs from the fork to the child's end.
        wait4(child, &status, 0, &usage);
    });
    EXPECT_EQ(status, 0) << command[0];
    return {time, peakOf(usage)};
}

class Bench : public GameTest {
protected:
    /// With the real mixer, playing into nothing.
    Bench() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        player.options.audio = Audio::Output::Device;
    }

    /// One level, one duel, one tournament match and one riddle, from the mode selection and back.
    void playEveryMode(int level) {
        player.goToModeSelect();
        save().setLevelProgress(30);
        save().addTotalCoins(3);
        save().restartDuelOpponents();
        save().setTurnamentState(0);

        player.tap("Petualangan");
        adventure_moves::startLevel(player, level);
        adventure_moves::solveLevel(player);
        player.wait(2);
        player.tap("OK");
        player.pressKey(KeyCode::Back);

        player.tap("Duel");
        versus_moves::startDuelAgainst(player, "Saprol");
        versus_moves::playDuel(player, true);
        player.tap("OK");
        player.pressKey(KeyCode::Back);

        player.tap("Turnamen");
        versus_moves::drawTournament(player);
        versus_moves::playMatch(player, true);
        player.tap("OKE");
        player.pressKey(KeyCode::Back);

        humor_moves::enter(player);
        humor_moves::solve(player);
        humor_moves::leave(player);

        // These records would otherwise grow with each round and show up in the heap figure as if
        // the game had kept the memory.
        player.sounds.clear(), player.logLines.clear(), player.hostCalls.clear(), player.events.clear();
    }

    /// A level of each setting.
    void playEverySetting() {
        for (const int level : {5, 15, 30}) playEveryMode(level);
    }

    static void drawFrame(Engine& running) {
        running.frame(Engine::Drawing::Draw);
        // GL calls may return before the drawing is done. Waiting for it here puts the whole cost
        // into the frame being timed.
        glFinish();
    }

    /// Draws the splash, and after it one frame in `every`.
    void drawOneFrameIn(int every) {
        player.runFrame = [every, count = 0](Engine& running) mutable {
            // With 10 for every, frames 1 to 359 are drawn, then 360, 370 and so on; the others
            // run without drawing.
            ++count < 360 || count % every == 0 ? drawFrame(running) : running.frame(Engine::Drawing::Skip);
        };
    }
};

TEST_F(Bench, Launch) {
    std::vector<double> bare, game;
    // Bare window and game take turns, so a slow spell of the machine strikes both. The median of
    // 21 runs is hardly moved by a few outliers.
    for (int run = 0; run < 21; ++run) {
        bare.push_back(launchOnce({"bare_window"}).time);
        game.push_back(launchOnce({"gimo", "--window", "540x960", "--data-dir", player.dataFolder()}).time);
    }
    const double time = percentile(game, 0.5), reference = percentile(bare, 0.5);
    report("launch to first frame", time, "a bare window", reference, "ms", time / reference, "times", 1.5);
}

TEST_F(Bench, PeakMemory) {
    const double reference = launchOnce({"bare_window"}).peakMemory;
    drawOneFrameIn(10);
    playEverySetting();
    rusage usage{};
    // This peak never falls, so it covers everything the process has done up to here and not just
    // the last mode.
    getrusage(RUSAGE_SELF, &usage);
    report("peak memory after every mode", peakOf(usage), "a bare window", reference, "MiB", peakOf(usage) - reference,
           "MiB more", 100);
}

TEST_F(Bench, OwnShare) {
    std::vector<double> samples;
    player.runFrame = [&](Engine& running) {
        samples.push_back(timeOf([&] {
            running.frame(Engine::Drawing::Skip);
            director().record();
        }));
    };
    playEverySetting();
    const double time = percentile(samples, 0.99);
    report("our own share of a frame, 99th percentile", time, "the frame", frameBudget, "ms", 100 * time / frameBudget,
           "%", 3);
}

TEST_F(Bench, SceneChanges) {
    double slowest = 0;
    std::string slowestInto;
    player.runFrame = [&](Engine& running) {
        const Scene* before = director().getRunningScene();
        const double time = timeOf([&] { drawFrame(running); });
        // Counts only a frame in which the running scene was replaced, and only if it beats the
        // slowest so far.
        if (director().getRunningScene() == before || time <= slowest) return;
        slowest = time;
        slowestInto = typeid(*director().getRunningScene()).name();
    };
    playEverySetting();
    // The type's name starts with its length in digits, so a 3Map would become Map.
    slowestInto.erase(0, slowestInto.find_first_not_of("0123456789"));
    report("the slowest scene change (into " + slowestInto + ")", slowest, "the frame", frameBudget, "ms",
           slowest / frameBudget, "frames", 2);
}

TEST_F(Bench, LargeLevel) {
    // The large one is tiled all over, and is all corridors and coins.
    player.openMode("Petualangan");
    const auto frameOf = [&](int id) {
        adventure_moves::startLevel(player, id);
        const double time = drawnFrame() + timeOf([&] { player.step(60); }) / 60;
        player.pressKey(KeyCode::Back);
        player.tap("Keluar");
        return time;
    };
    // Has to come before level1.tmx is overwritten below, as the second call of frameOf loads the
    // large map under the same number.
    const double reference = frameOf(1);

    std::vector<std::string> rows(500, std::string(500, '.'));
    for (int y = 0; y < 499; ++y) {
        for (int x = 0; x < 500; ++x) {
            // Rows with y % 6 == 0 and columns with x % 6 == 4 make a grid of crossing corridors.
            // Start and finish in the last row touch it from below, as 4 % 6 and 496 % 6 are both
            // 4.
            if (x % 6 == 4 || y % 6 == 0) rows[y][x] = (x + y) % 5 == 0 ? 'o' : '#';
        }
    }
    rows[499][4] = 'S';
    rows[499][496] = 'F';
    adventure_moves::writeLevel(player, 1, rows);
    std::ifstream file(player.assetFolder() / "tiled/level1.tmx");
    std::string map(std::istreambuf_iterator<char>(file), {});
    std::string ground = "1";
    for (int cell = 1; cell < 500 * 500; ++cell) ground += ",1";
    player.writeAsset("tiled/level1.tmx",
                      map.insert(map.find("<objectgroup"),
                                 "<tileset firstgid='1' source='village.tsx'/><layer width='500' height='500'>"
                                 "<data encoding='csv'>" +
                                     ground + "</data></layer>"));
    const double time = frameOf(1);
    report("a frame of a 500 by 500 level", time, "level 1", reference, "ms", time / reference, "times", 1.2);
}

TEST_F(Bench, Growth) {
    // Hours are played in seconds here, and real sounds would pile up while they last.
    player.options.audio = Audio::Output::Silent;
    drawOneFrameIn(200);
    // The lambda keeps its round between calls, so the second call goes on from 10 and plays 190
    // more. By the first figure each of the three levels has been played at least three times, so
    // what stays loaded after first use is already in it.
    auto inUseAfter = [&, round = 0](int rounds) mutable {
        for (; round < rounds; ++round) playEveryMode(std::array{2, 11, 21}[round % 3]);
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / mebibyte;
    };
    const double reference = inUseAfter(10), later = inUseAfter(200);
    report("heap in use after 200 rounds", later, "after 10", reference, "MiB", later - reference, "MiB more", 0);
}

}  // namespace
