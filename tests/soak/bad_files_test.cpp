/*
 * Loads damaged copies of asset files, question tables and the save into a running game, and
 * checks that a refusal names its source. Each test hands tryMutations(), directly or through
 * tryMutationsOf(), an original text, a pattern and a callback that uses the damaged copy. Errors
 * meet in one list, whether they are logged or thrown as AssetError or FatalError, and the first
 * must match the pattern. The list is emptied before each mutation, so none answers for the errors
 * of another.
 */
#include <fstream>
#include <iostream>
#include <random>

#include "core/items/pocket.h"
#include "engine/platform/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/pictures.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/skeleton.h"
#include "framework/media_map.h"
#include "frontend/ui/basics.h"
#include "frontend/web_pages.h"
#include "soak/soak.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// Damages a file as an editor, a bad copy or a slip of the hand would.
std::string mutate(std::string text, std::mt19937& dice) {
    static const std::vector<std::string> oddNumbers{
        "0", "-1", "2147483647", "-2147483648", "99999999999999999999", "1e38", "-1e38", "nan", "0.5", "", "7"};
    // One to three edits, each made on the result of the one before. The check for empty text
    // keeps the modulo by its size from dividing by zero after an edit has removed everything.
    for (int edits = 1 + static_cast<int>(dice() % 3); edits > 0 && !text.empty(); --edits) {
        const std::size_t at = dice() % text.size();
        switch (dice() % 8) {
        case 0: text[at] = static_cast<char>(dice()); break;
        case 1: text.erase(at, 1 + dice() % 40); break;
        case 2: text.insert(dice() % text.size(), text.substr(at, 1 + dice() % 80)); break;
        // One time in four the text ends at this point, as in a broken-off copy. Otherwise one of
        // nine structural characters goes in. The cast to void gives both branches the same type.
        case 3: dice() % 4 == 0 ? text.resize(at) : void(text.insert(at, 1, "\",<>{}[]\n"[dice() % 9])); break;
        case 4:
            // Drops the line after the one that holds `at`: in "a\nb\nc" with `at` 0, two
            // characters go from index 1 and "a\nc" is left. If no further newline follows, the
            // count is huge and erase() stops at the end of the text.
            if (const auto line = text.find('\n', at); line != std::string::npos)
                text.erase(line, text.find('\n', line + 1) - line);
            break;
        default:
            // Three of the eight rolls come here, so numbers are hit most often. In "x=-12.5,"
            // with `at` 0, the four characters from index 3 are replaced. The minus sign is not
            // part of the match, so "-1" gives "x=--1,".
            if (const auto number = text.find_first_of("0123456789", at); number != std::string::npos) {
                text.replace(number, text.find_first_not_of("0123456789.", number) - number,
                             oddNumbers[dice() % oddNumbers.size()]);
            }
        }
    }
    return text;
}

/// Each mutation either works or gives an error that says which file it is. The sanitizers watch for the rest.
class BadFiles : public GameTest {
protected:
    BadFiles() {
        // The launch comes before the sink is set, so what it logs is not collected in `errors`.
        player.launch();
        log::setSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
    }
    ~BadFiles() override {
        // The sink holds `this`, and `errors` is destroyed before the GameTest part is. An empty
        // sink keeps later log lines from reaching a dead vector.
        log::setSink([](log::Level, std::string_view) {});
    }

    /// `use` gets each mutated text and its number. `clue` is a pattern that the first error must hold.
    void tryMutations(const std::string& original, const std::string& clue,
                      const std::function<void(const std::string&, int)>& use) {
        const int count = soakSize(30, 1000);
        int refused = 0;
        for (int number = 0; number < count; ++number) {
            // A fresh generator, seeded with the number alone, makes a mutation repeatable without
            // running those before it. Damage does not add up either, since mutate() works on its
            // own copy of the original.
            std::mt19937 dice(number);
            errors.clear();
            try {
                use(mutate(original, dice), number);
            } catch (const AssetError& error) {
                // A thrown error goes behind those already logged, so front() is the earliest sign
                // of trouble. Exceptions of other types are not caught here and fail the test.
                errors.push_back(error.what());
            } catch (const FatalError& error) {
                errors.push_back(error.what());
            }
            if (errors.empty()) continue;
            ++refused;
            // A failed assertion leaves this function at once, so the damaged state of the first
            // bad mutation is not followed by more.
            ASSERT_THAT(errors.front(), testing::ContainsRegex(clue)) << "mutation " << number;
        }
        std::cout << count << " mutations: " << count - refused << " loaded, " << refused << " gave their error\n";
        // If nothing was refused, the callback probably never read the damaged text, and the test
        // would prove nothing.
        EXPECT_GT(refused, 0);
    }

    void tryMutationsOf(const std::string& file, const std::string& clue, const std::function<void()>& use) {
        // The original is read once, before the first writeAsset() replaces it.
        tryMutations(files().read(file), clue, [&](const std::string& text, int) {
            player.writeAsset(file, text);
            use();
        });
    }

    void look(NodePtr node, int frames) {
        director().getRunningScene()->addChild(node, 0);
        // Time passes in strides of ten frames: 60 frames make six updates, and 1 still makes one.
        for (int frame = 0; frame < frames; frame += 10) {
            node->update(10 * director().getFrameInterval());
            director().record();
        }
        node->removeFromParent();
        releaseDetachedNodes();
    }

    void pokeAround(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            player.pressKey(key);
            player.step(50);
            director().record();
            if (player.sees("Siap")) player.tap("Siap"), player.pressKey(KeyCode::F1), player.tap("Terimakasih");
        }
    }

    std::vector<std::string> errors;
};

TEST_F(BadFiles, QuestionTables) {
    // The cut keeps the table short enough for a few edits to matter. It goes by bytes, so the
    // last row can be incomplete even before it is damaged.
    const std::string table = files().read("questions/umum.csv").substr(0, 1500);
    tryMutations(table, "table 1", [&](const std::string& text, int) {
        for (const auto add : {&App::addCSV, &App::addCSV2, &App::addCSV3, &App::addCSV4}) {
            (player.app().*add)(Umum, text);
            // Showing the questions matters as much as loading them, since damaged text can pass
            // the reader and fail only when it is laid out.
            for (const Question& question : player.app().getQuestions(Umum, 5, 1, 4, true)) {
                look(ui::paragraph(question->question, 32, palette::black, {393, 0}), 1);
            }
        }
    });
}

TEST_F(BadFiles, SoundCatalogue) {
    // A catalogue of three rows, whose keys are the ones played below, so that an edit is likely
    // to touch something in use.
    player.writeAsset("soundmap.csv", "step,step_1.ogg step_2.ogg,0.05\ntick,tick.ogg,0\nlaugh,laugh_1.ogg,0.1\n");
    tryMutationsOf("soundmap.csv", "soundmap.csv|sounds/", [&] {
        MediaMap catalogue("sounds", "musics", "soundmap.csv");
        for (const char* key : {"step", "tick", "laugh"}) catalogue.playSound(key);
        player.step();
        catalogue.stopAllSounds();
    });
}

TEST_F(BadFiles, SpriteSheet) {
    tryMutationsOf("level.plist", "level.plist|no such file", [] { pictures().addSheet("level.plist"); });
}

TEST_F(BadFiles, Level) {
    tryMutationsOf("tiled/level5.tmx", "tiled/|no such file", [&] {
        player.app().showLevel(5);
        pokeAround({KeyCode::Other, KeyCode::W, KeyCode::D, KeyCode::A, KeyCode::W});
    });
}

TEST_F(BadFiles, LevelMap) {
    tryMutationsOf("tiled/level-map.tmx", "tiled/|no such file", [&] {
        player.app().showMap();
        pokeAround({KeyCode::Other});
    });
}

TEST_F(BadFiles, Bracket) {
    save().setTurnamentState(1);
    save().setTurnamentPlayers({cast::tournamentPlayers.begin(), cast::tournamentPlayers.end()});
    // The save is prepared once, so each damaged map is shown with the same bracket: the first two
    // entries hold 1 and -1, the other eight 0.
    save().setTurnamentPlayerStates({1, -1, 0, 0, 0, 0, 0, 0, 0, 0});
    tryMutationsOf("tiled/turnament.tmx", "tiled/|no such file", [&] {
        player.app().showTurnament();
        pokeAround({KeyCode::Other});
    });
}

TEST_F(BadFiles, Skeletons) {
    const std::string json = files().read("anim/hero_left.json");
    const std::string atlas = files().read("anim/hero_left.atlas");
    tryMutations(json + '\n' + atlas, "anim/|no such file", [&](const std::string& both, int number) {
        // Skeletons are read once, so each gets a name of its own.
        const std::string name = "anim/" + std::to_string(number);
        const std::size_t cut = std::min(both.rfind("\n{"), both.size());
        player.writeAsset(name + ".json", both.substr(0, cut));
        player.writeAsset(name + ".atlas", both.substr(cut));
        const auto skeleton = std::make_shared<Skeleton>(name + ".json", name + ".atlas");
        skeleton->setAnimation("walk", true);
        look(skeleton, 60);
    });
}

TEST_F(BadFiles, Fireworks) {
    // The effect is built anew for each mutation and then run through 18 strides.
    tryMutationsOf("particles/fw.plist", "particles/|no such file",
                   [&] { look(std::make_shared<ParticleEffect>("particles/fw.plist"), 180); });
}

TEST_F(BadFiles, Configuration) {
    tryMutationsOf("config.json", "config.json|no such file", [] {
        web_pages::openStore();
        web_pages::openPrivacyPolicy();
    });
}

TEST_F(BadFiles, Save) {
    save().addTotalCoins(40);
    save().setHumorID(3);
    save().setHumorHelp(3, "A  B");
    save().restartDuelOpponents();
    for (const PowerUpType type : cards::all) Pocket::getInstance()->addContent(PowerUp::create(type));
    // Going to the background comes after the setup and before the file is read, so that the
    // original holds coins, humor, opponents and cards to damage.
    player.getEngine().enterBackground();
    const auto path = player.dataFolder() / "settings.json";

    tryMutations(files().read(path), "settings.json|integrity", [&](const std::string& text, int) {
        // The order matters: the old run has to end before the file is replaced, or it could write
        // over the damaged text, and the new run has to start after it. The temporary stream
        // closes at the end of its statement, so the text is complete on disk before launch().
        player.stop();
        std::ofstream(path, std::ios::binary) << text;
        player.launch();
        for (const auto show : {&App::showModeSelect, &App::showDuel, &App::showHumor}) {
            (player.app().*show)();
            director().swapScenes();
        }
        Pocket::getInstance();
    });
}

}  // namespace
