/*
 * Opens an SDL window with an OpenGL ES context, reports its size in pixels, pumps events and
 * swaps buffers. The constructor works in a fixed order: driver hint, video subsystem, display
 * check, GL attributes, window, context. Each step relies on those before it, and a failure undoes
 * what was done and throws.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace bw {
namespace {

constexpr int kLeastWidth = 640, kLeastHeight = 360;

/// With no display SDL falls back on drivers that show nothing.
bool HasDisplay() {
    // Call this only once the video subsystem is up: before that SDL returns null, from which no
    // `string_view` can be made. A driver named in the environment is accepted even if it shows
    // nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

/// Probing for a Wayland compositor where there can be none prints a complaint of the system's own before SDL moves on.
void SkipAbsentWayland() {
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen,dummy");
}

} // namespace

Window::Window(const Settings& settings) {
    // SDL reads the hint while it starts the video subsystem, so it must be set first.
    SkipAbsentWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // A constructor that throws never gets its destructor run, so whatever is open by then is
    // closed here. The failure above needs none of this, as the subsystem did not start.
    const auto fail = [this](const std::string& problem) {
        Close();
        throw std::runtime_error(problem);
    };
    if (!HasDisplay()) fail("no display to open a window on");

    // SDL applies these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The renderer has its own buffers.

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) fail(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

// Copes with a window or context that was never made. The context goes before the window it draws
// to, and the subsystem last.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a high-DPI display this can exceed the width in `Settings`: 1280 asked for may give 2560
// pixels.
int Window::width() const {
    int pixels = 0;
    SDL_GL_GetDrawableSize(window_, &pixels, nullptr);
    return pixels;
}

int Window::height() const {
    int pixels = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &pixels);
    return pixels;
}

bool Window::PumpEvents(void (*handle)(const SDL_Event&)) {
    // `handle` runs as the loop's last step, after the check, so a quit event is not handed over
    // and those behind it stay queued.
    for (SDL_Event event; SDL_PollEvent(&event) != 0; handle(event))
        if (event.type == SDL_QUIT) return false;
    return true;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

} // namespace bw
