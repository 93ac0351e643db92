#pragma once

#include "game/ground/concrete/cement_parent_ground.h"

namespace bw {

/// A model that grows into its shape from the bottom up. Its height is along local z.
class HeightNormalDependenMeshExpantion : public Component {
public:
    float maxMultiplier = -0.005f; ///< Metres along its normal at which a vertex waits until the fill reaches it.
    float offset = 0.2f;           ///< The width of the soft edge, as a share of the height.
    float percent = 0;

    void Init();
    /// -1 shows `percent` as it is.
    void SetMeshPercentage(float percValue);

private:
    void OnCreate() override { Init(); }
    void OnFrame() override;

    MeshPtr mesh;
    std::vector<Vec3> originalVerts;
    float minVertHeight = 0;
    float heightDiff = 0;
    float shownPercent = -1;
};

/// Concrete work whose fill is shown by models. Wherever the pour lands, all of them grow alike.
class SimpleSplitedCementGround : public CementParentGround {
public:
    Ref<Object> cementObjectsContainer; ///< The parent of the models, hidden until the step starts.
    float requiredCementTotal = 10000;  ///< Litres.

    RefList<HeightNormalDependenMeshExpantion> models;

    void Init() override;
    void Finish(bool skipped) override;
    using CementParentGround::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    using CementParentGround::Revers;
    float Revers(Vec3 point, Vec3 sourcePosition, float vehilceDropSpeed, float& radious, Ref<Collider> hitCollider,
                 float vehicleQuantity) override;
    float GetPercent() override;
    void SetPercent(float percent);
    /// The fill of each model.
    std::vector<float> GetVertsHeights() const override;

private:
    void OnCreate() override;
};

} // namespace bw
