/*
 * Shows the building projects in two ways: finished, in a grid, and half built, in rows that run
 * from the first step to the last. Both start a lot with OnSlab and hang the building's meshes on
 * it. Pieces and Storeys supply the partial states, the one by leaving out parts of later stages,
 * the other by cutting off the top storey through its material.
 */
#include "content/models/palette.h"
#include "content/models/projects/projects.h"
#include "engine/modelling/model.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {
namespace {

using models::projects::LookOf;
using models::projects::Piece;
using models::projects::ProjectLook;

constexpr float kSpacing = 45; ///< Metres between the projects' lots.

Object& OnSlab(Stage& stage, const std::string& name, const ProjectLook& look, Vec3 at) {
    Object& lot = stage.Place(name, at);
    // With the box centred on its origin, the slab reaches from -0.25 to 0.05, just above the
    // yard's gravel, whose top is at 0.04. The footprint is in the key because every project has
    // its own size to look up.
    lot.Child("Slab")
        .At({0, -0.1f, 0})
        .Add<MeshRenderer>(Cached(MeshKey("gallery slab", look.footprint), [&](Model& m) {
            m.Box({}, {look.footprint.x, 0.3f, look.footprint.y}, palette::kConcrete, Model::kSharp);
        }));
    // The lot, not the slab, so that what is added later is measured from ground level and not
    // from the lowered slab.
    return lot;
}

void Pieces(Object& lot, const std::vector<Piece>& pieces, int upToStage) {
    for (const Piece& piece : pieces) {
        // Stages add up: with upToStage 1, the pieces of stages 0 and 1 are both shown.
        if (piece.stage > upToStage) continue;
        Object& shown = lot.Child(piece.name).At(piece.position);
        shown.transform().SetLocalEuler({0, piece.yaw, 0});
        shown.Add<MeshRenderer>(piece.mesh);
    }
}

/// Brick storeys, the top one laid to `share`.
void Storeys(Object& lot, const ProjectLook& look, int count, float share) {
    // Stops at the storeys the look has. If count is larger than that, no storey is the top one
    // and all are drawn whole.
    for (int i = 0; i < count && i < int(look.storeys.size()); ++i) {
        // One material per storey, since the cutoff differs between the top one and those below.
        auto material = Material::Make(Shader::Cutout());
        const bool top = i == count - 1;
        // A share of 1 gives cutoff 0, the whole storey; 0.4 gives 0.6 of kUnbuiltCutoff.
        material->SetFloat("_Cutoff", top ? models::projects::kUnbuiltCutoff * (1 - share) : 0);
        lot.Child("Storey")
            .At({0, float(i) * look.storeyHeight, 0})
            .Add<MeshRenderer>(look.storeys[std::size_t(i)], material);
    }
}

} // namespace

void BuildProjectsPage(Stage& stage) {
    const auto& names = models::projects::ProjectNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ProjectLook& look = LookOf(names[i]);
        // Three to a row: the fifth project, i = 4, falls in row 1, column 1, and so stands at x =
        // 0, z = 45.
        const std::size_t row = i / 3, column = i % 3;
        Object& lot = OnSlab(stage, std::string(names[i]), look,
                             {float(column) * kSpacing - kSpacing, 0, float(row) * kSpacing});
        lot.Child("Finished").Add<MeshRenderer>(look.finished);
        stage.LookAround(std::string(names[i]) + "-", lot);
    }
}

void BuildProjectStagesPage(Stage& stage) {
    // Each project as its steps leave it, from left to right.
    const auto row = [&](std::string_view name, float z, const std::vector<std::function<void(Object&)>>& steps) {
        const ProjectLook& look = LookOf(name);
        // Three steps stand at x = -22, 0 and 22, centred on the sight below. Each step runs at
        // once on its new lot, so the lambdas can capture the looks by reference.
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[i](OnSlab(stage, std::string(name), look, {float(i) * 22 - 22, 0, z}));
        stage.Look({std::string(name), Stage::kCenter + Vec3{0, 22, z + 48}, Stage::kCenter + Vec3{0, 2, z}, 40});
    };
    const ProjectLook& cabin = LookOf("TimberCabin");
    row("TimberCabin", -60,
        {[&](Object& lot) {
             // Two walls picked by index, so the cabin needs at least three in its list.
             Pieces(lot, {cabin.woodenWalls[0], cabin.woodenWalls[2]}, 0);
         },
         [&](Object& lot) { Pieces(lot, cabin.woodenWalls, 0); },
         [&](Object& lot) {
             Pieces(lot, cabin.woodenWalls, 0);
             lot.Child("Roof").Add<MeshRenderer>(cabin.roof);
         }});
    const ProjectLook& house = LookOf("FamilyHouse");
    row("FamilyHouse", 0,
        {[&](Object& lot) { Storeys(lot, house, 1, 0.5f); }, [&](Object& lot) { Storeys(lot, house, 2, 0.4f); },
         [&](Object& lot) {
             Storeys(lot, house, 2, 1);
             lot.Child("Roof").Add<MeshRenderer>(house.roof);
         }});
    // Aims at x = -22, the first lot of this row, for a closer view of the half-laid storey.
    stage.Look({"FamilyHouse-walls", Stage::kCenter + Vec3{-8, 6, 12}, Stage::kCenter + Vec3{-22, 1, 0}, 40});
    const ProjectLook& hall = LookOf("Warehouse");
    row("Warehouse", 60,
        {[&](Object& lot) { Pieces(lot, hall.kit, 0); }, [&](Object& lot) { Pieces(lot, hall.kit, 1); },
         [&](Object& lot) { Pieces(lot, hall.kit, 2); }});
}

} // namespace bw::gallery
