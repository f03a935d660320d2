package id.gimo;

/** Drives the engine. Every call comes from the one thread that draws; see docs/hosting.md. */
final class GameSurface {
    static native void start(String assetFolder, String dataFolder, int width, int height);
    static native boolean frame(int steps, boolean draw);
    static native void touchDown(float x, float y);
    static native void touchMove(float x, float y);
    static native void touchUp(float x, float y);
    static native void backKey();
    static native void pause();
    static native void resume();
    static native void end();
}
