/*
 * Ties GL objects to the lifetime of C++ objects, and wraps two awkward bits of the GL interface.
 */
#pragma once

#include <GLES3/gl3.h>

namespace bw::gl {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    // A GL context must be current here and in the destructor.
    Handle() { Generate(1, &name_); }
    // A copy would delete the same name twice. There is no move either, so a handle stays where it
    // was made.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &name_); }

    // Lets a handle be passed straight to GL calls; ownership stays here.
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

/// GL takes offsets into buffers as pointers.
inline const void* Offset(GLintptr bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the API asks for it.
}

} // namespace bw::gl
