package id.gimo;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A host that notes what it is asked. It lacks uploadScoreDuel, and its uploadScoreHumor throws. */
final class AppActivity {
    static final List<String> calls = new ArrayList<>();
    static WeakReference<String> lastEvent;

    static native void addCSV(int type, String text);
    static native void addCSV2(int type, String text);
    static native void addCSV3(int type, String text);
    static native void addCSV4(int type, String text);
    static native void onRewarded();
    static native void setVideoLoaded(boolean loaded);
    static native void setGoogleSignIn2(boolean signedIn);
    static native void setNotificationCoins(int coins);
    static native void setTagline(String text);

    static void playRewardedVideo() { calls.add("playRewardedVideo"); }
    static void setGoogleSignIn(boolean signIn) { calls.add("setGoogleSignIn " + signIn); }
    static void uploadScoreAdv(int score) { calls.add("uploadScoreAdv " + score); }
    static void uploadScoreHumor(int score) { throw new IllegalStateException("the leaderboard is down"); }
    static void uploadScoreTurnament(int score) { calls.add("uploadScoreTurnament " + score); }

    static void trackEvent(String name) {
        calls.add("trackEvent " + name);
        lastEvent = new WeakReference<>(name);
    }

    /** Only a local reference that the library has not released could keep the last event's text alive. */
    static void showLeaderboardHumor(int score) {
        System.gc();
        calls.add("showLeaderboardHumor " + score + (lastEvent.get() == null ? "" : " with a leaked reference"));
    }
}
