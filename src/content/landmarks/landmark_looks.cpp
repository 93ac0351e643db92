#include "content/landmarks/landmark_looks.h"

#include "content/landmarks/landmark_models.h"
#include "content/models/palette.h"
#include "content/models/projects/projects.h"
#include "engine/modelling/model.h"

#include <fmt/core.h>

namespace bw::landmarks {
namespace {

using bw::models::projects::ProjectLook;
using namespace palette;

/// Metres that a landmark's plinth shows above the site's ground, where its model is sunk: the kit stands on it.
constexpr float kOnPlinth = 0.05f;

/// The shelter's frame and roof and the stop sign are set on the site; the bench and the planters come from the yard.
/// The planters screen the shelter's open end, between it and the bench.
ProjectLook BusStation() {
    ProjectLook look;
    look.footprint = {10, 4};
    const Vec3 shelter{-2, kOnPlinth, 2.6f};
    const auto piece = [](std::string name, MeshPtr (*mesh)(), Vec3 at, int stage) {
        return bw::models::projects::MakePiece(std::move(name), at, 0, stage,
                                               [mesh](Model& m) { m.Add(*mesh(), {}, kWhite); });
    };
    look.kit = {
        piece("Shelter frame", models::BusShelterFrame, shelter, 0),
        piece("Shelter roof", models::BusShelterRoof, shelter + Vec3{0, models::kShelterTop, 0}, 1),
        piece("Stop sign", models::BusStopSign, {5.5f, kOnPlinth, 4.2f}, 1),
        piece("Bench", models::BusBench, {6.3f, kOnPlinth, -2}, 1),
        piece("Planter back", models::StationPlanter, {3.8f, kOnPlinth, -1.2f}, 1),
        piece("Planter front", models::StationPlanter, {3.8f, kOnPlinth, 1}, 1),
    };
    look.kitPiecesOnSite = 3;
    // The frame, the roof and the sign lie in a row behind the shelter and to the right, where the crane that comes in
    // from its spot on the right sets them all from one place.
    look.kitPlace = Vec3{16, 0, -10};
    return look;
}

/// A pipe as it is laid, along x, its foot at its pivot.
void Pipe(Model& m, float length) {
    constexpr float kRadius = 0.45f;
    m.Cylinder({-length / 2, kRadius, 0}, {length / 2, kRadius, 0}, kRadius, kBlue, 14);
    m.Cylinder({length / 2 - 0.25f, kRadius, 0}, {length / 2, kRadius, 0}, kRadius + 0.06f, kBlue.Shaded(0.85f), 14);
}

/// The pipes lie end to end on the floor of the trench, which its dig leaves at about a metre down.
ProjectLook Pipeline() {
    ProjectLook look;
    look.footprint = {4.5f, 4};
    constexpr float kLength = 1.4f, kFloor = -1.1f;
    for (int i = 0; i < 3; ++i)
        look.kit.push_back(bw::models::projects::MakePiece(fmt::format("Pipe {}", i + 1),
                                                           {(float(i) - 1) * kLength, kFloor, 0}, 0, i,
                                                           [](Model& m) { Pipe(m, kLength); }));
    return look;
}

ProjectLook Church() {
    ProjectLook look;
    look.footprint = {10, 16};
    look.storeyHeight = 6.5f;
    look.storeys.push_back(bw::models::projects::PlainBrickStorey("church nave", {9, 15}, look.storeyHeight, 4));
    look.roof = bw::models::projects::PitchedRoof("church nave", {9, 15}, look.storeyHeight, 1.1f);
    return look;
}

/// One storey of a small house: the walls contract lays it, and the roof contract finds it standing.
ProjectLook ContractHouse(bool roofed) {
    ProjectLook look;
    look.footprint = {9, 9};
    look.storeyHeight = 2.8f;
    look.storeys.push_back(bw::models::projects::PlainBrickStorey("contract house", {8, 8}, look.storeyHeight, 2));
    if (roofed) look.roof = bw::models::projects::PitchedRoof("contract house", {8, 8}, look.storeyHeight, 0.7f);
    return look;
}

} // namespace

bw::models::projects::Piece SportsKitPiece(const models::SportsPiece& piece, float lift) {
    return bw::models::projects::MakePiece(piece.name, piece.at + kUp * lift, piece.yaw, piece.stage,
                                           [mesh = piece.mesh](Model& m) { m.Add(*mesh(), {}, kWhite); });
}

void RegisterLandmarkLooks() {
    using bw::models::projects::AddLook;
    AddLook("BusStation", BusStation());
    AddLook("Pipeline", Pipeline());
    AddLook("Church", Church());
    AddLook("ContractWalls", ContractHouse(false));
    AddLook("ContractRoof", ContractHouse(true));
}

} // namespace bw::landmarks
