// The bridge for a Java host: see docs/hosting.md.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <jni.h>

#include "core/app/app.h"
#include "core/host/bridge.h"
#include "engine/engine.h"
#include "engine/platform/log.h"

namespace {

// Written with slashes, as `FindClass` expects. Both classes must declare the natives that
// `registerAll` binds.
constexpr const char* activityClass = "id/gimo/AppActivity";
constexpr const char* surfaceClass = "id/gimo/GameSurface";

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env(env) {
        // Asks for room for 8 references. When that fails Java has an error pending, and since a
        // throwing constructor skips the destructor, no frame is popped that was never pushed.
        if (env->PushLocalFrame(8) != JNI_OK) throw std::bad_alloc();
    }
    // The null means that no reference is carried over to the outer frame, so an object made
    // inside must not be used after this.
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env;
};

// Texts cross as Java's own UTF-8 bytes. JNI's "modified UTF-8" would garble anything beyond the Basic Multilingual
// Plane.

std::string jstring2string(JNIEnv* env, jstring text) {
    // A null text from Java reads as an empty one.
    if (!text) return "";
    const LocalFrame frame(env);
    // Calls `text.getBytes("UTF-8")`. The array's length is then the size in bytes, not in
    // characters: "é" gives 2.
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    // Must come before `bytes` is used, as it is unusable after an exception. The Java error stays
    // pending, and `Native::call` lets it through in place of this one.
    if (env->ExceptionCheck()) throw std::bad_alloc();
    std::string result(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// Opens no `LocalFrame` of its own, because the result would die with it: the caller's frame frees
// the references. On failure a Java error is pending, so callers must check for one before they
// use the result.
jobject string2jstring(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(length);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass string = env->FindClass("java/lang/String");
    return env->NewObject(string, env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes,
                          env->NewStringUTF("UTF-8"));
}

std::string describeEnvFailure(jint result) {
    switch (result) {
    case JNI_EDETACHED: return "the engine runs on a thread that Java has not attached";
    case JNI_EVERSION: return "the Java VM does not offer JNI 1.6";
    default: return "the Java VM gave no environment (" + std::to_string(result) + ")";
    }
}

// Keeps the VM and not a `JNIEnv`, which is valid only on the thread it belongs to. `attach` must
// come before the first call, since both fields start as null.
class JavaHost final : public Host {
public:
    // The class must be a global reference: a local one would end when `JNI_OnLoad` returns.
    void attach(JavaVM* machine, jclass globalActivity) { vm = machine, activity = globalActivity; }

    /// On the engine's thread, which is one of Java's.
    bool callStatic(const std::string& method, const Argument& argument) override {
        JNIEnv* env = nullptr;
        if (const jint result = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6); result != JNI_OK) {
            // The method may well exist: it is Java that cannot be reached from here.
            engine::log::error("bridge", "cannot call AppActivity." + method + ": " + describeEnvFailure(result));
            // True keeps `send` from adding a second, misleading error that the method does not
            // exist.
            return true;
        }
        // One native call from Java may lead to many calls back. Without a frame, their references
        // would pile up until the outer native returns.
        const LocalFrame frame(env);
        const jmethodID id = env->GetStaticMethodID(activity, method.c_str(), signatureFor(argument));
        // A failed lookup leaves an error pending in Java. It has to be cleared, because most JNI
        // calls are not allowed while one is.
        if (!id) return env->ExceptionClear(), false;

        // Serves as an argument array of one element. A "()V" method reads nothing from it, so the
        // zeroed value does no harm there.
        jvalue value{};
        if (const int* number = std::get_if<int>(&argument)) value.i = *number;
        if (const bool* flag = std::get_if<bool>(&argument)) value.z = *flag;
        if (const auto* text = std::get_if<std::string>(&argument)) value.l = string2jstring(env, *text);
        // Skipped when the text could not be converted, as Java must not be called with an
        // exception pending.
        if (!env->ExceptionCheck()) env->CallStaticVoidMethodA(activity, id, &value);
        // Exceptions of the Java method end here and do not reach the game. The result is still
        // true, since the method was found.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();  // This also clears it.
            engine::log::error("bridge", "AppActivity." + method + " threw an exception");
        }
        return true;
    }

private:
    JavaVM* vm = nullptr;
    jclass activity = nullptr;
};

/// The host's drawing surface. The host makes its GL context current before a frame, and presents afterwards.
class HostSurface final : public engine::View {
public:
    explicit HostSurface(engine::Size size) : size(size) {}

    engine::Size getFrameSize() const override { return size; }
    void bindContext() override {}
    void present() override {}

private:
    engine::Size size;
};

// Static, so it outlives each `App` that keeps a reference to it through `bridge::startUp`.
JavaHost host;
/// Null from the end of one run until the start of the next.
App* app = nullptr;
// Null outside a run: `start` fills it and `end` empties it.
std::unique_ptr<engine::Engine> runningEngine;

// Turns a call before `start` or after `end` into an exception that Java can see, instead of a
// null dereference.
engine::Engine& running() {
    if (!runningEngine) throw std::logic_error("the game has not been started");
    return *runningEngine;
}

// The engine keeps a failure as a text. Throwing it here lets `Native::call` hand it to Java.
void throwIfFailed() {
    if (const auto& failure = running().getFailure()) throw std::runtime_error(*failure);
}

// The natives of `GameSurface`, all on the engine's thread.

void start(std::string assetFolder, std::string dataFolder, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("the surface has no size");
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    runningEngine = std::make_unique<engine::Engine>(engine::Config{
        .searchFolders = {assetFolder}, .writableFolder = dataFolder, .createView = [size](const auto&, const auto&) {
            return std::make_unique<HostSurface>(size);
        }});
    // The first run takes the `App` that `JNI_OnLoad` made. After an `end` the pointer is null, so
    // a later run gets a new one.
    if (!app) app = &bridge::startUp(host);
    runningEngine->launch(*app);
    throwIfFailed();
}

// Advances the game by up to `steps` steps and draws at most the last: 3 steps with `draw` set run
// as skip, skip, draw. It stops early if the game ends, in which case nothing may be drawn. The
// result is false once the game has ended, and 0 steps just report that state.
bool frame(int steps, bool draw) {
    using Drawing = engine::Engine::Drawing;
    for (; steps > 0 && !running().hasEnded(); --steps)
        running().frame(draw && steps == 1 ? Drawing::Draw : Drawing::Skip);
    throwIfFailed();
    return !running().hasEnded();
}

// Positions arrive in pixels of the surface and are converted to design coordinates before they
// are dispatched. The event is a template argument, so each instance is a plain function that
// `Native` can wrap.
template <void (engine::InputDispatcher::*event)(engine::Vec2)>
void touch(float x, float y) {
    (engine::director().getInput().*event)(engine::director().pixelToDesign({x, y}));
}

// The host reports one whole press, so the key goes down and up again at once.
void backKey() {
    engine::director().getInput().keyDown(engine::KeyCode::Back);
    engine::director().getInput().keyUp(engine::KeyCode::Back);
}

void enterBackground() {
    running().enterBackground();
}

void enterForeground() {
    running().enterForeground();
}

// The engine must finish while it still exists. Clearing `app` afterwards makes the next `start`
// create a new one, as the bridge's `App` does not outlive the engine. A second `end` in a row
// throws from `running`.
void end() {
    running().finish();
    runningEngine.reset();
    app = nullptr;
}

/// How a C++ type crosses the bridge.
template <class T>
struct Java {
    using Type = T;
    // Serves int and float, which Java passes as the same types.
    static T read(JNIEnv*, T value) { return value; }
};
// Only a result can be void, so there is nothing to read.
template <>
struct Java<void> {
    using Type = void;
};
template <>
struct Java<bool> {
    using Type = jboolean;
    static bool read(JNIEnv*, jboolean value) { return value; }
};
// For arguments only: a result is returned without conversion, so a native that returns a text
// would not compile.
template <>
struct Java<std::string> {
    using Type = jstring;
    static std::string read(JNIEnv* env, jstring value) { return jstring2string(env, value); }
};

/// A C++ function as a static native method. What it throws reaches Java as a `RuntimeException`.
template <auto function>
struct Native;
// Takes the function's type apart, so that the parameters of `call` follow from those of the C++
// function.
template <class Result, class... Arguments, Result (*function)(Arguments...)>
struct Native<function> {
    using JavaResult = typename Java<Result>::Type;

    // No C++ exception may pass into Java, hence `noexcept`. Natives must throw only types derived
    // from `std::exception`, since anything else ends the process.
    static JavaResult JNICALL call(JNIEnv* env, jclass, typename Java<Arguments>::Type... arguments) noexcept {
        try {
            return function(Java<Arguments>::read(env, arguments)...);
        } catch (const std::exception& error) {
            // An error that Java already has pending, such as one from reading a text, is kept as
            // the more exact one. Java ignores the returned value while an exception is pending.
            if (env->ExceptionCheck()) return JavaResult();
            const jobject message = string2jstring(env, error.what());
            if (env->ExceptionCheck()) return JavaResult();
            const jclass type = env->FindClass("java/lang/RuntimeException");
            const jobject exception =
                env->NewObject(type, env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V"), message);
            if (!env->ExceptionCheck()) env->Throw(static_cast<jthrowable>(exception));
            return JavaResult();
        }
    }
};

template <auto function>
JNINativeMethod native(const char* name, const char* signature) {
    // Some versions of jni.h declare these fields as plain `char*`, hence the casts.
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(&Native<function>::call)};
}

/// Null, with Java's own error pending, when the class or one of the methods is not declared.
jclass registerNatives(JNIEnv* env, const char* className, const std::vector<JNINativeMethod>& methods) {
    const jclass type = env->FindClass(className);
    // The class is a local reference, so a caller that wants to keep it must make it global.
    return type && env->RegisterNatives(type, methods.data(), static_cast<jint>(methods.size())) == JNI_OK ? type
                                                                                                           : nullptr;
}

// Binds the surface first, then the activity, and returns the activity's class for calls in the
// other direction. The signatures are written by hand and must match the C++ parameters:
// `frame(int, bool)` returning bool is "(IZ)Z". A mismatch in the name or signature makes the
// registration fail.
jclass registerAll(JNIEnv* env) {
    using engine::InputDispatcher;
    const bool hasSurface = registerNatives(
        env, surfaceClass,
        {native<start>("start", "(Ljava/lang/String;Ljava/lang/String;II)V"), native<frame>("frame", "(IZ)Z"),
         native<touch<&InputDispatcher::touchDown>>("touchDown", "(FF)V"),
         native<touch<&InputDispatcher::touchMove>>("touchMove", "(FF)V"),
         native<touch<&InputDispatcher::touchUp>>("touchUp", "(FF)V"), native<backKey>("backKey", "()V"),
         native<enterBackground>("pause", "()V"), native<enterForeground>("resume", "()V"), native<end>("end", "()V")});
    if (!hasSurface) return nullptr;
    constexpr const char* table = "(ILjava/lang/String;)V";
    return registerNatives(
        env, activityClass,
        {native<bridge::addCSV>("addCSV", table), native<bridge::addCSV2>("addCSV2", table),
         native<bridge::addCSV3>("addCSV3", table), native<bridge::addCSV4>("addCSV4", table),
         native<bridge::onRewarded>("onRewarded", "()V"), native<bridge::setVideoLoaded>("setVideoLoaded", "(Z)V"),
         native<bridge::setGoogleSignIn2>("setGoogleSignIn2", "(Z)V"),
         native<bridge::setNotificationCoins>("setNotificationCoins", "(I)V"),
         native<bridge::setTagline>("setTagline", "(Ljava/lang/String;)V")});
}

}  // namespace

// Java runs this once when it loads the library. JNI_ERR makes the loading fail, so the game never
// runs with only some of its natives bound.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) try {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    const jclass activity = registerAll(env);
    if (!activity) return JNI_ERR;
    // Comes before `startUp`, so that whatever the `App` asks of its host finds the VM and the
    // class in place.
    host.attach(vm, static_cast<jclass>(env->NewGlobalRef(activity)));
    app = &bridge::startUp(host);
    return JNI_VERSION_1_6;
} catch (const std::exception& error) {
    engine::log::error("bridge", error.what());
    return JNI_ERR;
}
