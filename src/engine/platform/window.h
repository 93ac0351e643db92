#pragma once

#include <string>

union SDL_Event;
struct SDL_Window;

namespace bw {

/// A resizable window with an OpenGL ES 3.0 context.
class Window {
public:
    struct Settings {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    /// Throws a `std::runtime_error` with one plain line when there is no display.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // In pixels, as it is now.
    int width() const;
    int height() const;

    /// Hands over each event that has arrived. False when the player has closed the window.
    static bool PumpEvents(void (*handle)(const SDL_Event&));
    /// Shows what has been drawn, in step with the display where that is possible.
    void Present();

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace bw
