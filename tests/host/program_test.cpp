#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/game_test.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The real program, started from the root folder, with no display and no sound card.
class Program {
public:
    Program(const fs::path& log, std::vector<std::string> arguments, bool offscreen = true) : log(log), id(fork()) {
        if (id != 0) return;
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The GL driver's globals look like leaks once it is unloaded; the game's own leaks show in the other tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::signal(SIGINT, SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(GIMO_PROGRAM)};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (chdir("/") == 0) execv(argv[0], argv.data());
        _exit(127);
    }
    ~Program() {
        if (id > 0) finish(SIGKILL);
    }

    std::string output() const { return contentOf(log); }

    void waitFor(const std::string& text) const {
        for (int tries = 0; output().find(text) == std::string::npos; ++tries) {
            if (tries > 2400) throw std::runtime_error("The program never said: " + text + "\n" + output());
            usleep(50'000);
        }
    }

    /// The exit code, or -1 when a signal killed it.
    int finish(int signal = 0) {
        kill(id, signal);
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    fs::path log;
    pid_t id;
};

class ProgramTest : public GameTest {
protected:
    Program run(std::vector<std::string> arguments, bool offscreen = true) {
        arguments.insert(arguments.begin(), {"--data-dir", player.dataFolder()});
        return {player.assetFolder() / ("log" + std::to_string(++runs)), arguments, offscreen};
    }

    /// A signed-in player's title screen makes a request, which shows in the log that the title is up.
    void saveSignedInWith(int coins) {
        player.launch();
        save().setGoogleSignIn(true);
        save().addTotalCoins(coins);
        player.getEngine().enterBackground();
        player.stop();
    }

    fs::path savePath() const { return player.dataFolder() / "settings.json"; }

    int runs = 0;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneClearLine) {
    player.writeAsset("soundmap.csv", "tick,tick.ogg,soon\n");
    const std::tuple<std::vector<std::string>, bool, std::string> cases[] = {
        {{"--fast"}, true, "--fast"},
        {{"--window", "540by960"}, true, "\"540by960\" is not WxH"},
        {{"--seed", "lucky"}, true, "--seed"},
        {{"--assets", "/no/such/folder"}, true, "/no/such/folder"},
        {{}, false, "no display"},
        {{"--assets", player.assetFolder()}, true, "soundmap.csv: "},
    };
    for (const auto& [arguments, offscreen, complaint] : cases) {
        Program program = run(arguments, offscreen);
        EXPECT_EQ(program.finish(), 1) << complaint;
        EXPECT_THAT(program.output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
    }
    Program help = run({"--help"}, false);
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--bonus-coins"));
}

TEST_F(ProgramTest, ItKeepsASecondInstanceOutAndSavesWhenItIsToldToEnd) {
    saveSignedInWith(5);
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::string before = contentOf(savePath());
        Program first = run({"--verbose", "--window", "135x240", "--bonus-coins", "10"});
        first.waitFor("I/host: setGoogleSignIn true");

        Program second = run({});
        EXPECT_EQ(second.finish(), 1);
        EXPECT_THAT(second.output(), HasSubstr("already running"));

        sleep(2);  // The title hands out the bonus after a fifth of a second.
        EXPECT_EQ(contentOf(savePath()), before);
        EXPECT_EQ(first.finish(signal), 0);
        EXPECT_THAT(first.output(), testing::Not(HasSubstr("E/")));
    }
    player.launch();
    EXPECT_EQ(player.coins(), 25);
}

TEST_F(ProgramTest, AHandEditedSaveIsDeletedAndNothingIsWritten) {
    saveSignedInWith(5);
    std::string saved = contentOf(savePath());
    std::ofstream(savePath()) << saved.replace(saved.find("\"tttnnncq\": ") + 12, 1, "9");

    Program program = run({"--window", "135x240", "--bonus-coins", "1"});
    EXPECT_EQ(program.finish(), 1);
    EXPECT_THAT(program.output(), HasSubstr("integrity"));
    EXPECT_TRUE(fs::is_empty(player.dataFolder()));
}

}  // namespace
