/*
 * Builds a closed fence through the break points: one strip from each point to the next, one from
 * the last back to the first, and a leg at each point. Generate discards the earlier result first,
 * so it can be run again after points move. GenerateMesh is a separate step that joins the parts
 * it is given into one mesh.
 */
#include "game/scenery/fance_creator.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace bw {
namespace {

// DestroyNow has to remove the child at once, because the loop ends only when the count reaches 0.
void Empty(const Ref<Object>& container) {
    if (!container) return;
    while (container->childCount() > 0) container->ChildAt(0).DestroyNow();
}

} // namespace

void FanceCreator::Generate() {
    Empty(generatedFancesContainer);
    Empty(finalMeshesContainer);
    Empty(spawnedLegContainer);
    fances.clear();
    legsList.clear();
    RemoveEmpty(breakPoints);
    if (breakPoints.empty()) return;

    for (int corner = 0; corner + 1 < Count(breakPoints); ++corner) {
        GenerateFancePart(*breakPoints[corner], *breakPoints[corner + 1]);
        PlaceLeg(*breakPoints[corner]);
    }
    // Closes the ring, so 4 points give 4 strips and 4 legs.
    GenerateFancePart(*breakPoints.back(), *breakPoints.front());
    PlaceLeg(*breakPoints.back());
}

ProceduralFance& FanceCreator::GenerateFancePart(Object& first, Object& second) {
    Object& strip = Object::Create("Fence");
    if (generatedFancesContainer) strip.SetParent(generatedFancesContainer);
    auto& fance = strip.Add<ProceduralFance>();
    strip.Add<MeshRenderer>(nullptr, finalMeshMaterial);
    fances.emplace_back(fance);

    const Vec3 from = first.transform().position();
    const Vec3 offset = second.transform().position() - from;
    strip.transform().SetPosition(from);
    // Two points in the same place give no direction to look in, so the strip keeps its rotation.
    if (Length(offset) > 1e-5f) strip.transform().SetRotation(Quat::Look(Normalized(offset)));

    fance.generatedHeight = generatedHeight;
    fance.meshForwardDirection = meshForwardDirection;
    fance.connector = patternFanceMesh;
    fance.originPoint = first;
    fance.Generate(Length(offset));
    return fance;
}

void FanceCreator::PlaceLeg(const Object& corner) {
    if (!legs) return;
    const Transform& pattern = legs.Prototype().transform();
    Object& leg =
        legs.Instantiate({corner.transform().position() + pattern.localPosition(), pattern.localRotation()},
                         spawnedLegContainer);
    legsList.push_back(leg);
}

void FanceCreator::GenerateMesh(const std::vector<MeshPart>& parts) {
    m = std::make_shared<Mesh>();
    m->name = "Fence";
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        // Indices in a part count from its own first vertex. If 8 vertices are already in the
        // mesh, index 0 of the next part becomes 8.
        const int first = Count(m->vertices);
        for (const Vec3 vertex : part.mesh->vertices) m->vertices.push_back(part.toWorld.Point(vertex));
        const bool textured = !part.mesh->uvs.empty();
        // Runs for parts without UVs as well, so that uvs stays as long as vertices and later
        // parts copy to the right place.
        m->uvs.resize(m->vertices.size());
        if (textured) std::copy(part.mesh->uvs.begin(), part.mesh->uvs.end(), m->uvs.begin() + first);
        for (const int index : part.mesh->triangles) m->triangles.push_back(first + index);
    }
    m->RecalculateNormals();

    Object& merged = Object::Create("Fence");
    if (finalMeshesContainer) merged.SetParent(finalMeshesContainer, Keep::LocalPose);
    merged.transform().SetLocalPosition(kZero);
    merged.Add<MeshRenderer>(m, finalMeshMaterial);
    Save();
}

void FanceCreator::Save() { Log::Error("Attempting to save generated mesh at runetime"); }

} // namespace bw
