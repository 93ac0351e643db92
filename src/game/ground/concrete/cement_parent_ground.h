#pragma once

#include "game/ground/ground.h"

namespace bw {

/// A ground that is filled with concrete.
class CementParentGround : public Ground {
public:
    /// Litres that raise one square metre by one metre.
    static constexpr float literToMeterConverter = 40;

    float spaceBetweenVerts = -1; ///< Metres; -1 has it measured.

    float receivedCargo = 0;  ///< Litres poured so far.
    float requiredCement = 0; ///< Litres that the step takes.

    void Finish(bool skipped) override;
    using Ground::LoadVariables;
    void LoadVariables(const PlotData& record) override;
    /// Leads an empty truck to the plant first.
    Ref<Transform> GetQuestTarget() override;

    /// What the site's record keeps of the fill.
    virtual std::vector<float> GetVertsHeights() const { return Heights(); }
    /// How full the place at a world position is, in 0..1.
    virtual float GetPointPerent(Vec3 /*position*/) const { return 0; }

protected:
    Routine LoadHeightsRoutine(std::vector<float> heights) override;

    /// The share of the fill at which the step is done.
    float RequiredShare();
    /// Shows the ground for a project's preview, locked against work; the fill that it shows is the caller's.
    void ShowAsPreview();

    float maxLoadHeight = 0; ///< Saved heights are cut off here.
    float vertDensityPerSqMeter = 0;
};

} // namespace bw
