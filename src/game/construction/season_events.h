#pragma once

#include "engine/core/clock.h"
#include "game/scenery/change_terrain_shader.h"

#include <optional>

namespace bw {

class MeshRenderer;
class Sun;

/// The dated seasons. The calendar decides the bonus; the look follows it too, unless the player has forced one.
/// Both are decided once, when the level first asks.
class SeasonEvents : public Component {
public:
    struct MaterialFloatPorp {
        std::string propertyName;
        float propertyValue = 0;
    };

    struct MatsToChange {
        MaterialPtr mat;
        std::vector<MaterialFloatPorp> properties;
    };

    struct SeasonSetting {
        std::string seasonID;
        std::string GraphicChangesName; ///< The graphics mode that forces this look.

        bool callable = false;                           ///< Can become current by date.
        bool cycle = false;                              ///< Comes again every year.
        int startYear = 1, startMonth = 1, startDay = 1; ///< From midnight UTC.
        int length = 0;                                  ///< Days.

        std::string coinStoreSeasonMSG;     ///< {0} is `coinStoreBonus` and {1} the construction bonus, in percent.
        std::string constructionBonusMsg;   ///< The label of the bonus. Without one, none is paid.
        float constructionBonusPercent = 0; ///< Only the fraction counts: 1.25 is 25 %.
        float coinStoreBonus = 0;

        float lightIntens = 1;
        Color lightColor;
        Vec3 lightRotation;
        TexturePtr snowMap, snowNormalMap;
        std::vector<MaterialFloatPorp> globalShaderProperties;
        std::vector<MatsToChange> materialsToChange;
        std::vector<ChangeTerrainShader::ShaderSet> replacementSet;
    };

    struct Bonus {
        std::string label;
        int coins = 0;
    };

    Ref<Sun> sunLight;
    Ref<MeshRenderer> terrain;          ///< Without it no look is applied.
    std::vector<SeasonSetting> seasons; ///< The first that fits wins.

    /// Empty when the scene has none.
    static Ref<SeasonEvents> GetInstance();
    static bool IsSeason(const SeasonSetting& season);

    void Init();
    Bonus GetSeasonBonus(int constructionReward) const;
    std::optional<std::string> GetSeasonID() const;
    std::optional<std::string> GetSeasonMsg() const;
    DateTime GetEndDate() const;
    /// Seconds until the current season ends; 0 without one.
    double GetTimeTillDate() const;

    void ChangeGraphics(const SeasonSetting& season);
    void SaveDefaultMaterials(const std::vector<MatsToChange>& list);
    static void ChangeMaterials(const std::vector<MatsToChange>& list);
    /// Call it after the terrain's shader has been replaced.
    void RefreshTerrainMat();
    ChangeTerrainShader::ShaderSet GetCurrentReplacementShader(const MaterialPtr& material) const;
    /// Merges the look's shaders into `sets`.
    void UpdateReplacementShaders(std::vector<ChangeTerrainShader::ShaderSet>& sets) const;

private:
    void OnStart() override { Init(); }
    void OnDestroy() override;

    std::optional<SeasonSetting> currentSeason_, currentGraphics_;
    std::vector<MatsToChange> defaultMaterials_;
    MaterialPtr terrainMat_;
    TexturePtr splat0_, splat1_;
    bool inited_ = false;
};

} // namespace bw
