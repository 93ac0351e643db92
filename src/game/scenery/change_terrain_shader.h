#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bw {

/// Gives materials the shaders of this platform and season, and their own back when it is disabled.
class ChangeTerrainShader : public Component {
public:
    struct ShaderSet {
        Shader androidShader;
        Shader iosShader; ///< Not used on this platform.
        MaterialPtr material;
    };

    std::vector<ShaderSet> sets; ///< At most one for each material.

private:
    void OnCreate() override;
    void OnDisable() override;

    OrderedMap<MaterialPtr, Shader> defaultShaders;
};

} // namespace bw
