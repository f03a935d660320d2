/*
 * Tours the riddle room from the first riddle to the shared card, through wrong, solved, scrambled
 * and paused states.
 */
#include "gallery/gallery.h"
#include "support/humor_moves.h"

using namespace humor_moves;

TEST_P(Gallery, HumorRoom) {
    enter(player);
    shoot("humor-riddle");
    player.tap("video_btn2.png");
    shoot("humor-video-help");
    player.pressKey(engine::KeyCode::Back);
    earnHelpLetter(player);
    earnHelpLetter(player);
    player.type("ABC");
    check(player);
    shoot("humor-wrong");
    solve(player);
    player.wait(0.9f);
    shoot("humor-solved");

    // The scramble picture comes three riddles after the first, so two more are solved on the way.
    for (int i = 0; i < 2; ++i) {
        next(player);
        solve(player);
    }
    next(player);
    player.wait(5);
    player.type(player.shownQuestion()->answer.substr(0, 2));
    shoot("humor-scramble");
    player.tap("images/back_btn.png");
    shoot("humor-pause");
    player.tap("Lanjut");

    player.tap("images/share2.png");
    // The game writes its card after the tap, so a frame has to pass before `keep` looks for it.
    player.step();
    keep(player.dataFolder() / "humor_share.png", "humor-shared-card");
}
