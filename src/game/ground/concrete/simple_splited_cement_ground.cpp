// Concrete work shown by models that grow from the bottom up as the fill rises.
#include "game/ground/concrete/simple_splited_cement_ground.h"

#include "engine/render/mesh_renderer.h"
#include "game/session/records/plot_data.h"

#include <limits>

namespace bw {
namespace {

constexpr float kLeastPour = 0.001f; ///< Litres that a pour into unfilled models takes at least.

} // namespace

// One model.

void HeightNormalDependenMeshExpantion::Init() {
    const Ref<MeshRenderer> filter = Get<MeshRenderer>();
    if (!filter || !filter->mesh) return;
    mesh = filter->OwnMesh();
    originalVerts = mesh->vertices;
    if (mesh->normals.size() != originalVerts.size()) mesh->RecalculateNormals();
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const Vec3& vertex : originalVerts) {
        low = std::min(low, vertex.z);
        high = std::max(high, vertex.z);
    }
    minVertHeight = originalVerts.empty() ? 0 : low;
    heightDiff = originalVerts.empty() ? 0 : high - low;
    shownPercent = -1;
    SetMeshPercentage(-1);
}

void HeightNormalDependenMeshExpantion::OnFrame() { SetMeshPercentage(-1); }

void HeightNormalDependenMeshExpantion::SetMeshPercentage(float percValue) {
    if (percValue != -1) percent = percValue;
    if (!mesh || percent == shownPercent) return;
    shownPercent = percent;
    const std::vector<Vec3>& normals = mesh->normals;
    for (std::size_t i = 0; i < originalVerts.size(); ++i) {
        const Vec3 rest = originalVerts[i];
        const float height = Clamp01((rest.z - minVertHeight + offset) / (offset + heightDiff));
        // Below the fill the model has its shape; above it, it waits pulled in; between, a soft edge.
        const float above = height - percent;
        const float pulled = above <= 0 ? 0 : above <= offset ? maxMultiplier * (above / offset) : maxMultiplier;
        mesh->vertices[i] = rest + normals[i] * pulled;
    }
    mesh->Changed();
}

// The ground.

void SimpleSplitedCementGround::OnCreate() {
    if (inited) return;
    defaultLayer = object().layer();
    if (cementObjectsContainer) cementObjectsContainer->SetActive(false);
}

void SimpleSplitedCementGround::Init() {
    if (!initGround) return;
    Setup();
    if (build) PrepareToUse();
    Ground::Init();
    if (cementObjectsContainer) cementObjectsContainer->SetActive(true);
    models = object().GetAllInChildren<HeightNormalDependenMeshExpantion>();
    for (const Ref<HeightNormalDependenMeshExpantion> model : models) model->Init();
}

float SimpleSplitedCementGround::Revers(Vec3 /*point*/, Vec3 /*sourcePosition*/, float vehilceDropSpeed,
                                        float& /*radious*/, Ref<Collider> /*hitCollider*/, float /*vehicleQuantity*/) {
    // Before its step the models are not there to fill.
    if (!inited || models.empty()) return kNoWork;
    const float step = stepDepthSize * vehilceDropSpeed;
    int full = 0;
    for (const Ref<HeightNormalDependenMeshExpantion> model : models) {
        if (!model) continue;
        if (model->percent < 1) model->SetMeshPercentage(model->percent + step);
        else ++full;
    }
    if (full == Count(models)) return 0;
    // The share after this pour, so that the pour that fills the last model also ends the step.
    JobProgress(GetPercent());
    const float litres = std::max(step * requiredCementTotal, kLeastPour);
    receivedCargo += litres;
    return litres;
}

float SimpleSplitedCementGround::GetPercent() {
    if (models.empty()) return 0;
    float sum = 0;
    for (const Ref<HeightNormalDependenMeshExpantion> model : models)
        if (model) sum += model->percent;
    return sum / float(models.size());
}

void SimpleSplitedCementGround::SetPercent(float percent) {
    for (const Ref<HeightNormalDependenMeshExpantion> model : models)
        if (model) model->SetMeshPercentage(percent);
}

void SimpleSplitedCementGround::Finish(bool skipped) {
    CementParentGround::Finish(skipped);
    SetPercent(1);
}

std::vector<float> SimpleSplitedCementGround::GetVertsHeights() const {
    if (models.empty()) return {0};
    std::vector<float> fills;
    for (const Ref<HeightNormalDependenMeshExpantion> model : models) fills.push_back(model ? model->percent : 0);
    return fills;
}

void SimpleSplitedCementGround::LoadVariables(const PlotData& record) {
    CementParentGround::LoadVariables(record);
    const std::vector<float>& fills = record.concreteVerts;
    float sum = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        // A model that the record does not cover starts empty.
        const float fill = i < fills.size() ? fills[i] : 0;
        if (models[i]) models[i]->SetMeshPercentage(fill);
        sum += fill;
    }
    JobProgress(models.empty() ? 0 : sum / float(models.size()));
}

} // namespace bw
