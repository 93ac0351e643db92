/*
 * Makes an OpenGL ES context that needs no window or display server, and makes it current at once.
 * Having no surface, it can draw only into framebuffer objects.
 */
#include "engine/render/gl/headless_context.h"

#include "engine/render/renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace bw::gl {

HeadlessContext::HeadlessContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
        throw GraphicsError("cannot draw without a display: EGL has no surfaceless platform");
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is needed, as there will be no surface to match.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (context_ == EGL_NO_CONTEXT) throw GraphicsError("OpenGL ES 3.0 is not available");
    MakeCurrent();
}

// The display is the process's own, and other contexts may still use it.
HeadlessContext::~HeadlessContext() {
    // Released first, because EGL puts off destroying a context while it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void HeadlessContext::MakeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

} // namespace bw::gl
