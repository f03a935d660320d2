/*
 * Plays with a `DesktopHost` attached to the running engine and pictures the cards that answer
 * leaderboard, sharing and video requests. The player starts first because the host needs its
 * engine.
 */
#include "desktop/desktop_host.h"
#include "gallery/gallery.h"

using engine::KeyCode;

TEST_P(Gallery, DesktopCards) {
    player.start();
    // This callback takes the place of the clipboard and reports success.
    DesktopHost host(player.getEngine(), {}, [](const std::string&) { return true; });
    player.waitFor("images/start_btn.png");
    player.tap("images/start_btn.png");
    player.tap("Ruang Humor");

    player.tap("images/leaderboard_small.png");
    shoot("desktop-leaderboard");
    player.pressKey(KeyCode::Back);
    player.tap("images/share2.png");
    player.step(2);
    shoot("desktop-picture-shared");
    host.callStatic("shareLink", {});
    shoot("desktop-no-link");
    player.pressKey(KeyCode::Back);
    player.tap("video_btn2.png");
    player.tap("OKE");
    player.wait(1.5f);
    shoot("desktop-video");
}
