/*
 * Draws each frame into an off-screen picture: first the textures that the overlay shows, then the
 * world, then the overlay on top, and last a copy to the window if there is one. The picture's
 * target is kept between frames, so it can be read back after drawing. Portraits take the same
 * scene pass but a target of their own, which lasts for one call. Without a window a headless
 * context is made, and it is made current before any drawing.
 */
#include "engine/render/renderer.h"

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/environment.h"
#include "engine/render/gl/headless_context.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/portrait.h"

#include <chrono>

namespace bw {
namespace {

constexpr int kSmoothSamples = 4;

// Needs a current GL context. Mesa's software rasterisers name themselves llvmpipe and softpipe,
// hence the piece of text that is looked for.
bool IsSoftwareGl() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("pipe") != std::string_view::npos;
}

/// Those that draw into that texture, or to the screen when it is none, in the order in which they draw.
RefList<Camera> CamerasOf(const TexturePtr& target) {
    RefList<Camera> cameras, stacked;
    // A stacked camera is drawn by the camera that holds it, so it must not also appear as one of
    // its own.
    for (const Ref<Camera> camera : Camera::All()) stacked.insert(stacked.end(), camera->stack.begin(), camera->stack.end());
    for (const Ref<Camera> camera : Camera::All())
        if (camera->target == target && camera->background != Camera::Background::None && !Contains(stacked, camera))
            cameras.push_back(camera);
    // A stable sort leaves cameras of equal depth in the order of the full list, so they cannot
    // swap from frame to frame.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
    return cameras;
}

const gl::Target& Resized(std::optional<gl::Target>& target, int samples) {
    if (!target || !target->Matches(Screen::width(), Screen::height(), samples))
        target.emplace(Screen::width(), Screen::height(), samples);
    return *target;
}

} // namespace

class Renderer::Backend {
public:
    explicit Backend(Window* window) : window_(window), context_(window ? nullptr : new gl::HeadlessContext) {}
    // The members are destroyed after this body, and GL deletes objects in whichever context is
    // current, so this renderer's own must be made so first.
    ~Backend() { MakeCurrent(); }

    FrameStats Draw(const Overlay& overlay);
    TexturePtr ReadPicture();
    TexturePtr DrawPortrait(const Portrait& portrait, int width, int height);

private:
    // With a window this does nothing, and the window's context must already be current.
    void MakeCurrent() const {
        if (context_) context_->MakeCurrent();
    }
    void DrawTexturesShownIn(const Overlay& overlay);
    void DrawIcon(const TexturePtr& icon);
    void DrawWorld(const gl::Target& picture);
    void DrawCameras(const RefList<Camera>& cameras, const gl::Target& target);
    void CopyToWindow(const gl::Target& picture) const;

    Window* window_;
    std::unique_ptr<gl::HeadlessContext> context_; ///< Before all that holds GL objects, so that it ends after them.
    // Asks GL, so it must stay below the context, which is built first.
    bool softwareGl_ = IsSoftwareGl();
    // Handed to both passes when they are built, so it must be declared before them, as must the
    // programs and uploads.
    FrameStats stats_;
    gl::Programs programs_;
    gl::Uploads uploads_;
    gl::ScenePass scenePass_{programs_, uploads_, stats_};
    gl::OverlayPass overlayPass_{programs_, uploads_, stats_};
    std::optional<gl::Target> world_, picture_;
};

FrameStats Renderer::Backend::Draw(const Overlay& overlay) {
    const auto start = std::chrono::steady_clock::now();
    MakeCurrent();
    stats_ = {};

    // These come first because the overlay shows them in this same frame.
    DrawTexturesShownIn(overlay);
    const gl::Target& picture = Resized(picture_, 1);
    DrawWorld(picture);
    overlayPass_.Draw(overlay, picture);
    // Blocking until the GPU is done makes the time measured below include its work.
    if (window_) CopyToWindow(picture);
    else glFinish();
    uploads_.DropUnused();

    stats_.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats_;
}

void Renderer::Backend::DrawTexturesShownIn(const Overlay& overlay) {
    std::vector<TexturePtr> shown;
    // Textures that hold pixels need no drawing. One that appears in several batches is drawn once
    // a frame.
    for (const Overlay::Batch& batch : overlay.batches())
        if (batch.texture && batch.texture->pixels.empty()) AddUnique(shown, batch.texture);

    for (const TexturePtr& texture : shown) {
        if (texture->portrait) DrawIcon(texture);
        else if (const RefList<Camera> cameras = CamerasOf(texture); !cameras.empty())
            DrawCameras(cameras, uploads_.TargetOf(texture, texture->antiAliasing));
    }
}

/// It becomes plain pixels, which spares keeping a target with its depth for every icon.
void Renderer::Backend::DrawIcon(const TexturePtr& icon) {
    // The portrait's function is called only here. Once the pixels are filled, the icon is no
    // longer picked for drawing in later frames.
    icon->pixels = std::move(DrawPortrait(icon->portrait(), icon->width(), icon->height())->pixels);
    icon->Changed();
}

void Renderer::Backend::DrawWorld(const gl::Target& picture) {
    const RefList<Camera> cameras = CamerasOf(nullptr);
    const int quality = Environment::Current().qualityLevel;
    // Low quality draws straight into the picture, without a second target. So does an empty list,
    // which only clears it.
    if (cameras.empty() || quality <= Environment::kLowQuality) return DrawCameras(cameras, picture);

    // Several samples a pixel are nearly free on a graphics card, and more than double the time without one.
    const bool multisampled = !softwareGl_ || quality >= Environment::kHighQuality;
    // There are two ways to smooth edges: four samples a pixel, or one sample and a smoothing pass
    // over the finished image. Software GL takes the second unless the quality is high.
    const gl::Target& world = Resized(world_, multisampled ? kSmoothSamples : 1);
    DrawCameras(cameras, world);
    picture.Bind();
    if (!multisampled) return scenePass_.DrawSmoothed(world);
    // Changes only the side that is read, so the picture bound above is still the one written to.
    // Both targets were sized from the screen in this frame, so pixels are copied one to one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, world.resolved());
    glBlitFramebuffer(0, 0, world.width(), world.height(), 0, 0, world.width(), world.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::Backend::DrawCameras(const RefList<Camera>& cameras, const gl::Target& target) {
    // Without a camera nothing else would clear the target, and the last frame would show through.
    if (cameras.empty()) {
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Ref<Camera> camera : cameras) {
        scenePass_.Draw(Shot::Through(*camera), target);
        for (const Ref<Camera> above : camera->stack) {
            if (!above || !above->activeAndEnabled()) continue;
            Shot shot = Shot::Through(*above);
            // Without a background of its own, the stacked camera adds to what the one below has
            // drawn instead of covering it.
            shot.background = Camera::Background::None;
            scenePass_.Draw(shot, target);
        }
    }
    target.Resolve();
}

void Renderer::Backend::CopyToWindow(const gl::Target& picture) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.resolved());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The two heights of the destination are swapped, which turns the picture upside down: its row
    // 0 lands at the top of the window, where GL counts rows from the bottom.
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), 0, window_->height(), window_->width(), 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

TexturePtr Renderer::Backend::ReadPicture() {
    if (!picture_) throw GraphicsError("no picture has been drawn");
    MakeCurrent();
    return picture_->Read();
}

TexturePtr Renderer::Backend::DrawPortrait(const Portrait& portrait, int width, int height) {
    MakeCurrent();
    const gl::Target target(width, height, kSmoothSamples);
    // The sizes become floats before dividing, as whole numbers would turn 300 by 200 into an
    // aspect of 1 instead of 1.5.
    scenePass_.Draw(Shot::Of(portrait, float(width) / float(height)), target);
    target.Resolve();
    return target.Read();
}

Renderer::Renderer() : backend_(std::make_unique<Backend>(nullptr)) {}

Renderer::Renderer(Window& window) : backend_(std::make_unique<Backend>(&window)) {}

// Defined here because the pointer can delete the backend only where its class is complete.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw(const Overlay& overlay) { return backend_->Draw(overlay); }

TexturePtr Renderer::ReadPicture() { return backend_->ReadPicture(); }

TexturePtr Renderer::DrawPortrait(const Portrait& portrait, int width, int height) {
    return backend_->DrawPortrait(portrait, width, height);
}

} // namespace bw
