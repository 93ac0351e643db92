#pragma once

#include "engine/core/containers.h"
#include "engine/render/texture.h"

#include <string_view>

namespace bw {

/// Names a kind of surface: the file `data/shaders/surfaces/<name>.glsl`, which says what it reads. Empty by default.
struct Shader {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Shader&) const = default;

    /// Vertex colours times the colour and the texture, in sun and shadow. See finish.h for glass and lamps.
    static Shader Lit() { return {"lit"}; }
    /// The same with no light or fog, blended by alpha: markers, lines, map symbols.
    static Shader Unlit() { return {"unlit"}; }
    /// Lit, and faint enough to look through.
    static Shader SeeThrough() { return {"see_through"}; }
    /// The shape alone, in the colour and its alpha, with bright edges.
    static Shader Ghost() { return {"ghost"}; }
    /// Lit, where the first texture coordinate is at least "_Cutoff".
    static Shader Cutout() { return {"cutout"}; }
};

class Material;
/// Materials are shared between objects. `MeshRenderer::OwnMaterial` makes a private copy.
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and its values. A named value reaches the shader's uniform of that name; one that is not set here is taken
/// from the global values, and is otherwise 0.
class Material {
public:
    std::string name;
    Shader shader = Shader::Lit();
    Color color = kWhite;
    TexturePtr texture;
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};
    bool twoSided = false;
    bool gathersSnow = false;
    /// Draws it over surfaces that lie in the same plane and have a lower number.
    int depthBias = 0;

    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, TexturePtr> textures;

    static MaterialPtr Make(Shader shader = Shader::Lit(), Color color = kWhite);
    /// Plain lit white, which leaves the look to the vertex colours.
    static const MaterialPtr& Default();
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    bool HasFloat(std::string_view key) const { return floats.Contains(key); }
    float GetFloat(std::string_view key) const { return floats.Get(key); }
    void SetFloat(std::string_view key, float value) { floats[std::string(key)] = value; }
    /// "_Color" is `color`.
    Color GetColor(std::string_view key) const;
    void SetColor(std::string_view key, Color value);
    /// "_BaseMap" is `texture`.
    TexturePtr GetTexture(std::string_view key) const;
    void SetTexture(std::string_view key, TexturePtr value);
};

} // namespace bw
