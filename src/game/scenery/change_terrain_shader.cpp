/*
 * Swaps the shaders of the listed materials in OnCreate, and defaultShaders remembers what
 * OnDisable must put back.
 */
#include "game/scenery/change_terrain_shader.h"

#include "game/construction/season_events.h"

namespace bw {

void ChangeTerrainShader::OnCreate() {
    Ref<SeasonEvents> seasons = SeasonEvents::GetInstance();
    if (seasons) seasons->UpdateReplacementShaders(sets);
    for (const ShaderSet& set : sets) {
        if (!set.material) continue;
        // Recorded before the swap; a material listed twice would have its replacement saved as
        // the default.
        defaultShaders[set.material] = set.material->shader;
        set.material->shader = set.androidShader;
    }
    if (seasons) seasons->RefreshTerrainMat();
}

void ChangeTerrainShader::OnDisable() {
    for (const auto& [material, shader] : defaultShaders)
        if (material && shader) material->shader = shader;
}

} // namespace bw
