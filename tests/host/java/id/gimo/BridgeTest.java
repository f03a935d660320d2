package id.gimo;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/** Loads the real library and plays a little of the game through it. */
public final class BridgeTest {
    /** In design points from the bottom left, on a surface of 540 by 960. */
    private static void tap(float x, float y) {
        GameSurface.touchDown(x, 960 - y);
        GameSurface.touchMove(x + 1, 960 - y);
        GameSurface.touchUp(x + 1, 960 - y);
    }

    /** All the steps run inside one native call, so a reference that leaks is still alive at the next request. */
    private static void expectAfter(int steps, String... calls) {
        assert GameSurface.frame(steps, false);
        assert AppActivity.calls.equals(List.of(calls)) : AppActivity.calls;
        AppActivity.calls.clear();
    }

    private static void expectRefusal(Runnable call, String message) {
        try {
            call.run();
        } catch (RuntimeException error) {
            assert error.getMessage().contains(message) : error;
            return;
        }
        throw new AssertionError("nothing was thrown for: " + message);
    }

    private static void deliverFromAnotherThread() throws InterruptedException {
        Thread loader = new Thread(() -> {
            AppActivity.addCSV(1, "Soal?,sulit 😀,Ya,Tidak");
            AppActivity.addCSV2(4, "mitos,fakta\nBumi datar.,Bumi bulat.");
            AppActivity.addCSV3(5, null);
            AppActivity.addCSV4(9, "Huruf,Huruf pertama?,A");
            AppActivity.setTagline("Halo");
            AppActivity.setNotificationCoins(7);
            AppActivity.setVideoLoaded(true);
            AppActivity.setGoogleSignIn2(true);
        });
        loader.start();
        loader.join();
    }

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("gimo");
        Path data = Files.createTempDirectory("gimo-😀-");
        expectRefusal(() -> GameSurface.frame(1, false), "has not been started");

        deliverFromAnotherThread();
        GameSurface.start(arguments[0], data.toString(), 540, 960);
        expectAfter(400, "setGoogleSignIn true");
        tap(270, 150);
        expectAfter(40, "uploadScoreAdv 0", "uploadScoreTurnament 0");

        GameSurface.backKey();
        expectAfter(10);
        tap(270, 150);
        expectAfter(40, "uploadScoreAdv 0", "uploadScoreTurnament 0");

        tap(270, 412);
        tap(506, 934);
        expectAfter(10, "trackEvent humor_soal_no_1", "showLeaderboardHumor 0");
        tap(457, 322);
        tap(270, 480);
        expectAfter(10, "playRewardedVideo");
        GameSurface.pause();
        GameSurface.resume();
        expectAfter(10);
        // The reward is saved even if the game never runs again.
        GameSurface.pause();
        AppActivity.onRewarded();
        GameSurface.end();

        Path save = data.resolve("settings.json");
        String saved = Files.readString(save);
        assert saved.contains("\"hmpprrhllpp0\": \"A\"") : saved;
        assert saved.contains("\"tttnnncq\": 21") : saved;

        // A second run in the same process, which a hand-edited save brings to an end.
        Files.writeString(save, saved.replace("\"tttnnncq\": 21", "\"tttnnncq\": 3000"));
        GameSurface.start(arguments[0], data.toString(), 540, 960);
        expectAfter(400, "setGoogleSignIn true");
        tap(270, 150);
        expectRefusal(() -> GameSurface.frame(10, false), "integrity");
        GameSurface.end();

        // A third, whose failure carries text beyond the Basic Multilingual Plane back to Java.
        Path catalogue = Files.writeString(data.resolve("soundmap.csv"), "tick,tick.ogg,nanti 😀");
        expectRefusal(() -> GameSurface.start(data.toString(), data.toString(), 540, 960), "nanti 😀");
        GameSurface.end();
        Files.delete(catalogue);
        Files.delete(data);
        System.err.println("the bridge holds");
    }
}
