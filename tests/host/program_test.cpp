/*
 * Starts the built program as a child process and judges it by its exit code, its output and the
 * files it leaves. `ProgramTest::run` points it at the player's data folder and gives it a log of
 * its own. `Program` forks and executes in its constructor, `waitFor` polls the log, and `finish`
 * sends a signal and collects the exit code. Saves are prepared in-process through `player`, which
 * has to stop before the program uses the same folder.
 */
#include <csignal>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/game_test.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// A file that does not exist reads as empty, so `waitFor` may look before the child has created
// its log.
std::string contentOf(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// What to start, and the variables that differ from the test's own.
struct Command {
    std::vector<std::string> arguments;
    // A command that names its own environment replaces this default entirely. That is how the "no
    // display" cases lose the offscreen driver.
    std::map<std::string, std::string> environment = {{"SDL_VIDEODRIVER", "offscreen"}};
    fs::path program = GIMO_PROGRAM;
};

/// The real program, started from the root folder, with no display and no sound card.
class Program {
public:
    // Parent and child both continue after the fork. The parent returns at once with the child's
    // id, while the child never leaves this constructor: it either becomes the program or exits
    // with 127.
    Program(const fs::path& log, Command command) : log(log), id(fork()) {
        if (id != 0) return;
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // The display variables of the test's own session go first, so that the child sees just
        // those the command sets.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        for (const auto& [variable, value] : command.environment) setenv(variable.c_str(), value.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // Ignored signals stay ignored across `execv`. If the tests run that way, as under nohup,
        // SIGINT and SIGHUP would not start out with their default action.
        for (const int signal : {SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(command.program.c_str())};
        for (std::string& argument : command.arguments) argv.push_back(argument.data());
        // `execv` finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        if (chdir("/") == 0) execv(argv[0], argv.data());
        // Reached only when the start fails. `_exit` skips the exit handlers and buffers inherited
        // from the test process, and 127 matches no exit code expected here.
        _exit(127);
    }
    ~Program() {
        // Stops a child that nobody has waited for, for example after `waitFor` has thrown.
        if (id > 0) finish(SIGKILL);
    }

    std::string output() const { return contentOf(log); }

    void waitFor(const std::string& text) const {
        for (int tries = 0; output().find(text) == std::string::npos; ++tries) {
            // About 2400 waits of 50 ms make two minutes.
            if (tries > 2400) throw std::runtime_error("The program never said: " + text + "\n" + output());
            usleep(50'000);
        }
    }

    /// The exit code, or -1 when a signal killed it.
    int finish(int signal = 0) {
        // Signal 0 sends nothing, so a plain `finish()` just waits for the program to end by
        // itself.
        kill(id, signal);
        int status = 0;
        // The id becomes 0 so that the destructor leaves the child alone. Call this once per
        // program: a second call would pass 0 to `kill`, which means the whole process group.
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    fs::path log;
    pid_t id;
};

class ProgramTest : public GameTest {
protected:
    /// With the player's data folder as "gimo" in the XDG data folder.
    Program run(Command command) {
        const fs::path scratch = player.assetFolder();
        // A test may start several programs, but the link can be created only once.
        if (!fs::exists(scratch / "gimo")) fs::create_directory_symlink(player.dataFolder(), scratch / "gimo");
        command.environment["XDG_DATA_HOME"] = scratch;
        // The braces build the result in place. A copy would hold the same id, and its destructor
        // would kill the child. The counter keeps the logs of two running programs apart.
        return {scratch / ("log" + std::to_string(++runs)), std::move(command)};
    }

    /// A signed-in player's title screen makes a request, which shows in the log that the title is up.
    void saveSignedInWith(int coins) {
        player.launch();
        save().setGoogleSignIn(true);
        save().addTotalCoins(coins);
        // Going into the background writes the save.
        player.getEngine().enterBackground();
        player.stop();
    }

    fs::path savePath() const { return player.dataFolder() / "settings.json"; }

    int runs = 0;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneClearLine) {
    // Matters only to the last case, which uses this folder for its assets.
    player.writeAsset("soundmap.csv", "tick,tick.ogg,soon\n");
    const std::pair<Command, std::string> cases[] = {
        {{{"--fast"}}, "--fast"},
        {{{"--window", "540by960"}}, "\"540by960\" is not WxH"},
        {{{"--seed", "lucky"}}, "--seed"},
        {{{"--assets", "/no/such/folder"}}, "/no/such/folder"},
        {{.environment = {}}, "no display"},
        {{.environment = {{"SDL_VIDEODRIVER", ""}}}, "no display"},
        {{.environment = {{"DISPLAY", "/no/such/display"}}}, "no display"},
        {{{"--assets", player.assetFolder()}}, "soundmap.csv: "},
    };
    for (const auto& [command, complaint] : cases) {
        Program program = run(command);
        EXPECT_EQ(program.finish(), 1) << complaint;
        EXPECT_THAT(program.output(), HasSubstr(complaint));
        // One newline means one line, with no further messages around it.
        EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
    }
    Program help = run({{"--help"}, {}});
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--bonus-coins"));
}

TEST_F(ProgramTest, ItKeepsASecondInstanceOutAndSavesWhenItIsToldToEnd) {
    saveSignedInWith(5);
    // Each round starts the program with a bonus of 10 and ends it with a different signal. The
    // save grows from 5 to 15, 25 and 35 coins.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string before = contentOf(savePath());
        Program first = run({{"--verbose", "--window", "135x240", "--bonus-coins", "10"}});
        first.waitFor("I/host: setGoogleSignIn true");

        Program second = run({{"--data-dir", player.dataFolder()}});
        EXPECT_EQ(second.finish(), 1);
        EXPECT_THAT(second.output(), HasSubstr("already running"));

        sleep(2);  // The title hands out the bonus after a fifth of a second.
        // The bonus has been handed out by now but is not in the file yet, so the coins counted at
        // the end were saved on the way out.
        EXPECT_EQ(contentOf(savePath()), before);
        EXPECT_EQ(first.finish(signal), 0);
        EXPECT_THAT(first.output(), testing::Not(HasSubstr("E/")));
    }
    player.launch();
    EXPECT_EQ(player.coins(), 35);
}

TEST_F(ProgramTest, ACopyWithoutItsAssetsSaysWhereItLooked) {
    const fs::path copy = player.dataFolder() / "build/release/gimo";
    fs::create_directories(copy.parent_path());
    fs::copy_file(GIMO_PROGRAM, copy);
    // Started without `run`, because the copy needs only a log and the default environment.
    Program program(player.dataFolder() / "log", {.program = copy});
    EXPECT_EQ(program.finish(), 1);
    EXPECT_THAT(program.output(), HasSubstr("\"assets\" in or above " + copy.parent_path().string()));
}

TEST_F(ProgramTest, ItRunsWhereNothingCanBeSaved) {
    // Not even root can make a folder inside a file.
    player.writeAsset("file", "");
    // A data folder below a plain file cannot be created, yet the game still has to start up and
    // end normally.
    Program program = run({{"--verbose", "--window", "135x240", "--data-dir", player.assetFolder() / "file/data"}});
    program.waitFor("progress will not be saved");
    program.waitFor("D/main: startUp");
    EXPECT_EQ(program.finish(SIGTERM), 0);
    EXPECT_THAT(program.output(), HasSubstr("cannot save"));
}

TEST_F(ProgramTest, AHandEditedSaveIsDeletedAndNothingIsWritten) {
    saveSignedInWith(5);
    std::string saved = contentOf(savePath());
    // The key with its quotes, colon and space is 12 characters long, so this changes the first
    // digit of its value. The text was read beforehand because opening the stream empties the
    // file.
    std::ofstream(savePath()) << saved.replace(saved.find("\"tttnnncq\": ") + 12, 1, "9");

    Program program = run({{"--window", "135x240", "--bonus-coins", "1"}});
    EXPECT_EQ(program.finish(), 1);
    EXPECT_THAT(program.output(), HasSubstr("integrity"));
    // The edited save is gone, and no new save or other file has taken its place.
    EXPECT_TRUE(fs::is_empty(player.dataFolder()));
}

}  // namespace
