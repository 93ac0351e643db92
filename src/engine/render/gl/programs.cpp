/*
 * Builds shader programs from source files and keeps them in maps, so that each is compiled at its
 * first request and then reused. Sources are put together as text: the version line, the defines
 * of the variant, the common code and then the files of the stage. Program compiles, links and
 * looks up its inputs in its constructor, so one that exists is ready for use.
 */
#include "engine/render/gl/programs.h"

#include "engine/core/data_folder.h"
#include "engine/render/renderer.h"

#include <fmt/core.h>

namespace bw::gl {
namespace {

constexpr GLsizei kLongestText = 1024;

std::string Source(const std::string& file) { return DataFolder::Read("shaders/" + file); }

// GLSL wants the version line before all else, and the defines precede common.glsl so that it can
// test them.
std::string Preamble(const std::string& defines = {}) { return "#version 300 es\n" + defines + Source("common.glsl"); }

// The text ends in a newline because TraitsOf searches surface files for exactly this line.
std::string Define(const char* name, bool wanted) { return wanted ? fmt::format("#define {}\n", name) : ""; }

// Newlines become spaces, which keeps the message on one line.
[[noreturn]] void Fail(const std::string& name, std::string log) {
    std::replace(log.begin(), log.end(), '\n', ' ');
    throw GraphicsError(fmt::format("shader {}: {}", name, log));
}

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[kLongestText]{};
    glGetShaderInfoLog(shader, kLongestText, nullptr, log);
    Fail(name, log);
}

} // namespace

Program::Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource)
    : name_(glCreateProgram()) {
    AttachStage(name_, GL_VERTEX_SHADER, name, vertexSource);
    AttachStage(name_, GL_FRAGMENT_SHADER, name, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLongestText]{};
        glGetProgramInfoLog(name_, kLongestText, nullptr, log);
        Fail(name, log);
    }
    BindInputs();
}

// Sampler units are part of a program's state, so setting them once is enough. A program without
// one of these samplers gives location -1, which glUniform1i ignores.
void Program::BindInputs() {
    Use();
    glUniform1i((*this)["noiseMap"], kNoiseUnit);
    glUniform1i((*this)["shadowMap"], kShadowUnit);

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestText]{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, kLongestText, nullptr, &size, &type, name);
        if (name[0] == '_') materialUniforms_.push_back({name, (*this)[name], type});
    }
}

// A missing shader counts as Lit. Traits come from a plain text search, so a file is blended if it
// holds the exact line "#define BLENDED". References stay valid as the map grows.
const SurfaceTraits& Programs::TraitsOf(const Shader& shader) {
    if (!shader) return TraitsOf(Shader::Lit());
    if (const auto known = traits_.find(shader.name); known != traits_.end()) return known->second;
    const std::string source = Source("surfaces/" + shader.name + ".glsl");
    const auto has = [&source](const char* trait) { return source.find(Define(trait, true)) != std::string::npos; };
    return traits_[shader.name] = {source, has("FINISHES"), has("BLENDED"), has("CLIPS")};
}

const Program& Programs::ForSurface(const Shader& shader, Variant variant) {
    const std::pair key{shader.name, variant};
    if (const auto known = surfaces_.find(key); known != surfaces_.end()) return known->second;

    const SurfaceTraits& traits = TraitsOf(shader);
    const std::string preamble =
        Preamble(Define("SHADOW_PASS", variant.shadowPass) + Define("HAS_TEXTURE", variant.textured) +
                 Define("SNOW", variant.snow) + fmt::format("#define SHADOW_TAPS {}\n", variant.shadowTaps));
    // The vertex stage does not include the surface's source, so it has to be told of FINISHES
    // separately. The fragment stage finds that define in the source itself.
    const std::string vertex = preamble + Define("FINISHES", traits.finishes) + Source("mesh.vert");
    // Line numbers restart at the surface's own text, so compile errors in it point to the right
    // line of its file.
    const std::string fragment = preamble + Source("surface.glsl") + "#line 1\n" + traits.source + Source("mesh.frag");
    // The program is built in place, as it can be neither copied nor moved. If building throws,
    // nothing is stored and the next call tries again.
    return surfaces_.try_emplace(key, shader.name, vertex, fragment).first->second;
}

const Program& Programs::ForDecals() {
    const std::string name = "decal.frag";
    if (!others_.contains(name))
        others_.try_emplace(name, name, Preamble() + Source("mesh.vert"), Preamble() + Source("surface.glsl") + Source(name));
    return others_.at(name);
}

// The fragment file alone is the key, so it must come with the same vertex file each time: a
// second pairing would get the program of the first.
const Program& Programs::FromFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    if (!others_.contains(fragmentFile))
        others_.try_emplace(fragmentFile, fragmentFile, Preamble() + Source(vertexFile), Preamble() + Source(fragmentFile));
    return others_.at(fragmentFile);
}

} // namespace bw::gl
