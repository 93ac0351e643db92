#pragma once

#include "engine/render/overlay.h"

#include <memory>
#include <stdexcept>

namespace bw {

class Window;
struct Portrait;

/// There is no display, or no OpenGL ES 3.0, or a shader is at fault. The message is one plain line.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrameStats {
    int drawCalls = 0; ///< Shadows and the overlay included.
    int triangles = 0;
    float milliseconds = 0; ///< Without a window, until the picture is finished.
};

/// Looks at the running engine's scene and draws it. It changes nothing there, and may outlive the engine.
class Renderer {
public:
    /// Draws with no display. Throws a `GraphicsError`.
    Renderer();
    /// Draws into the window, which must outlive it.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Draws every camera and then the overlay, at `Screen::size()`. A window shows it after `Window::Present`.
    FrameStats Draw(const Overlay& overlay = {});
    /// The picture that was drawn last.
    TexturePtr ReadPicture();
    /// A model by itself, apart from the scene.
    TexturePtr DrawPortrait(const Portrait& portrait, int width, int height);

private:
    class Backend;
    std::unique_ptr<Backend> backend_;
};

} // namespace bw
