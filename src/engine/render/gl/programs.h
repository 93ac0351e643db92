#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/material.h"

#include <map>

namespace bw::gl {

/// The texture units, by what they hold.
enum Unit { kMainUnit, kNoiseUnit, kShadowUnit, kFirstMaterialUnit };

/// A linked pair of shaders.
class Program {
public:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    /// Throws a `GraphicsError` that names it.
    Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    GLint operator[](const char* uniform) const { return glGetUniformLocation(name_, uniform); }
    /// Those that take a material's values: their names begin with "_".
    const std::vector<Uniform>& materialUniforms() const { return materialUniforms_; }

private:
    void BindInputs();

    GLuint name_;
    std::vector<Uniform> materialUniforms_;
};

/// What a surface's file says of itself. See data/shaders/surface.glsl.
struct SurfaceTraits {
    std::string source;
    bool finishes = false;
    bool blended = false;
    bool clips = false;
};

/// The programs of data/shaders, each compiled when it is first used.
class Programs {
public:
    struct Variant {
        bool shadowPass = false;
        bool textured = false;
        bool snow = false;
        int shadowTaps = 0; ///< 0, 2 or 4.

        // The defaulted comparison compares with a literal 0 inside, which the nullptr check takes for a pointer.
        auto operator<=>(const Variant&) const = default; // NOLINT(modernize-use-nullptr)
    };

    const SurfaceTraits& TraitsOf(const Shader& shader);
    const Program& ForSurface(const Shader& shader, Variant variant);
    const Program& ForDecals();
    const Program& FromFiles(const std::string& vertexFile, const std::string& fragmentFile);

private:
    std::map<std::string, SurfaceTraits> traits_;
    std::map<std::pair<std::string, Variant>, Program> surfaces_;
    std::map<std::string, Program> others_;
};

} // namespace bw::gl
