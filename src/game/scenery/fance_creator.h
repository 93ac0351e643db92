#pragma once

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "game/scenery/procedural_fance.h"

namespace bw {

/// A level builder's tool: a fence round a closed line of corner markers, a strip of panels from each corner to the
/// next and a post at every corner. Run while the level is built, never by the game.
class FanceCreator : public Component {
public:
    /// A mesh placed in the world, for merging.
    struct MeshPart {
        MeshPtr mesh;
        Affine toWorld;
    };

    ProceduralFance::Direction meshForwardDirection = ProceduralFance::Direction::Right;
    RefList<Object> breakPoints; ///< The corners in order; the last joins the first.
    Ref<Object> generatedFancesContainer, finalMeshesContainer, spawnedLegContainer, pointsContainer;
    std::vector<Ref<ProceduralFance>> fances;
    MeshPtr patternFanceMesh; ///< One panel: its length and texture rectangle.
    Template legs;            ///< The post.
    RefList<Object> legsList;
    MaterialPtr finalMeshMaterial;
    float generatedHeight = 0;
    MeshPtr m;
    int savedMeshes = 0;

    /// Makes the whole fence again. Without corners it clears the old one and makes nothing.
    void Generate();
    ProceduralFance& GenerateFancePart(Object& first, Object& second);
    /// Merges the parts into one mesh on a new object under `finalMeshesContainer`.
    void GenerateMesh(const std::vector<MeshPart>& parts);
    /// Keeping a mesh as an asset is for the level editor; the game only says so.
    void Save();
    void MergeMeshes() {}

private:
    void PlaceLeg(const Object& corner);
};

} // namespace bw
