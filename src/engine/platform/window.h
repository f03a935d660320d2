#pragma once

#include <optional>
#include <string>

#include "engine/platform/view.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Image;

/// A desktop window with an OpenGL ES 2 context. The left mouse button is the finger and Escape the back key.
class Window final : public View {
public:
    enum class Visibility { Shown, Hidden };

    /// Throws `FatalError` when there is no display or no GL.
    Window(const std::string& title, Size size, const GLContextAttrs& attrs, Visibility visibility);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The part of the screen that a window may use. Throws `FatalError` when there is no display.
    static Size getUsableScreenSize();

    void setIcon(const Image& icon);

    Size getFrameSize() const override;
    void bindContext() override;
    void present() override;

    /// Queues the event with the director if it is a touch or a key.
    void forwardInput(const SDL_Event& event) const;

private:
    Vec2 toDesign(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// A view that nobody sees, for hosts without a display. It opens its GL context only if something is drawn.
class OffscreenView final : public View {
public:
    OffscreenView(Size size, const GLContextAttrs& attrs) : size(size), attrs(attrs) {}

    Size getFrameSize() const override { return size; }
    void bindContext() override;
    void present() override {}

private:
    Size size;
    GLContextAttrs attrs;
    std::optional<Window> window;
};

}  // namespace engine
