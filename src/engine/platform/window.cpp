/*
 * Opens a desktop window with an OpenGL ES 2 context through SDL and passes its mouse and key
 * events to the director's input. The constructor starts SDL's video, states the wanted GL
 * attributes, then creates the window and its context; the order matters because SDL reads the
 * attributes when it creates them. `OffscreenView` puts all of this off until its first
 * `bindContext`, when it picks its own driver and opens a hidden `Window`. Video, hints and
 * attributes belong to the whole process, not to one window.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/platform/errors.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// Left to itself, SDL would fall back on a driver that shows nothing.
void chooseVideoDriver() {
    // A driver that was already asked for is kept, without looking for a display. This is how the
    // `offscreen` driver set by `OffscreenView::bindContext` gets through on a host with neither
    // variable.
    if (const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER); asked && *asked) return;
    const bool hasX11 = SDL_getenv("DISPLAY");
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    const char* drivers = !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

// Does nothing once video runs, so `getUsableScreenSize` and the constructor may come in either
// order. The driver hint has to precede the init call, which reads it.
void startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    chooseVideoDriver();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(std::string("no display: ") + SDL_GetError());
}

void requestContext(const GLContextAttrs& attrs) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);
}

KeyCode toKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    default: return KeyCode::Other;
    }
}

}  // namespace

Window::Window(const std::string& title, Size size, const GLContextAttrs& attrs, Visibility visibility) {
    startVideo();
    requestContext(attrs);
    // A hidden window does not ask for high density, so that its frame keeps the size that
    // `OffscreenView::getFrameSize` reports.
    const Uint32 flags =
        SDL_WINDOW_OPENGL |
        (visibility == Visibility::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        // The destructor does not run when a constructor throws, so the window is destroyed here.
        // The message is copied first because later SDL calls may replace it.
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        throw FatalError("cannot open an OpenGL ES 2 window: " + reason);
    }
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

Size Window::getUsableScreenSize() {
    startVideo();
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) throw FatalError(std::string("no display: ") + SDL_GetError());
    return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

void Window::setIcon(const Image& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL keeps its own copy of the icon. The surface only borrows the pixels of `icon`, and
    // freeing it leaves them alone.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

Size Window::getFrameSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::bindContext() {
    SDL_GL_MakeCurrent(window, context);
}

void Window::present() {
    SDL_GL_SwapWindow(window);
}

void Window::forwardInput(const SDL_Event& event) const {
    InputDispatcher& input = director().getInput();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.touchDown(toDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(toDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Moves count only while the left button is held, as a finger does not hover.
        if (event.motion.state & SDL_BUTTON_LMASK) input.touchMove(toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat) input.keyDown(toKeyCode(event.key.keysym.sym));
        break;
    case SDL_KEYUP: input.keyUp(toKeyCode(event.key.keysym.sym)); break;
    default: break;
    }
}

Vec2 Window::toDesign(int x, int y) const {
    // On a high-density screen the mouse is measured in coarser units than the frame.
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    // With a window 800 units wide and a frame of 1600 pixels, the mouse at x = 100 is at pixel
    // 200. The ratio of the widths serves both axes.
    return director().pixelToDesign(Vec2{x, y} * (getFrameSize().width / static_cast<float>(width)));
}

void OffscreenView::bindContext() {
    if (!window) {
        // Must come before the `Window` is built, whose `startVideo` would otherwise look for a
        // display. If that constructor throws, `window` stays empty and the next call tries again.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace("", size, attrs, Window::Visibility::Hidden);
    }
    window->bindContext();
}

}  // namespace engine
