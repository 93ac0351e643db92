#pragma once

#include "engine/render/mesh.h"

#include <span>

/// The finished look of the town's landmarks and of what its contracts leave behind. Each faces +z, the site's road,
/// stands on y = 0 and is made once. A landmark's plinth reaches a little below 0, where the site sinks its model.
namespace bw::landmarks::models {

inline constexpr float kOpening = 24; ///< Metres: the side of a single site's opening, which a model's ground covers.

MeshPtr BusStation();
/// The bus station's pieces as its kit sets them, each with its pivot at its foot.
MeshPtr BusShelterFrame();
MeshPtr BusShelterRoof();
MeshPtr BusStopSign();
MeshPtr BusBench();
MeshPtr StationPlanter();
inline constexpr float kShelterTop = 2.8f; ///< Metres: where the shelter's roof sits on its posts.
MeshPtr Church();
/// The pipes as they wait by the trench: a stack on sleepers, and the marker posts of the line.
MeshPtr Pipeline();

// The sports ground's parts, each on its own share of the shared pit, and the whole.
MeshPtr SportsPitch();
MeshPtr SportsStand();
MeshPtr SportsClubhouse();
inline constexpr float kPitchWidth = 36, kSideWidth = 18; ///< Metres along the opening, which is 72 long.
inline constexpr float kSportsDepth = 24;                 ///< Metres across the opening.
/// Metres along x from the middle of the ground to that of the stand (-) and of the clubhouse (+).
inline constexpr float kSideOffset = kPitchWidth / 2 + kSideWidth / 2;
inline constexpr float kSportsTop = 0.4f; ///< Metres: the top of the pitch's ground over the site's.
/// Metres: the top of the stand's and the clubhouse's paved grounds over the site's, nearly flush with it, so that a
/// crane drives onto them to set their kits; the fenced pitch stands raised among them.
inline constexpr float kPavedTop = 0.05f;
MeshPtr SportsGround();

/// A piece that a part's kit sets on its ground: its mesh has its foot at its pivot, `at` is on the part's ground.
struct SportsPiece {
    const char* name;
    MeshPtr (*mesh)();
    Vec3 at;
    float yaw = 0; ///< Degrees.
    int stage = 0;
};
/// The part as it stands before its kit: its ground, whose top is at `kSportsTop` for the pitch and `kPavedTop` for
/// the others, and what is laid on it.
MeshPtr SportsPitchGround();
MeshPtr SportsStandGround();
MeshPtr SportsClubhouseGround();
/// The pieces of each part's kit, in the order that they are set.
std::span<const SportsPiece> SportsPitchPieces();
std::span<const SportsPiece> SportsStandPieces();
std::span<const SportsPiece> SportsClubhousePieces();
/// The ground of the whole opening while nothing is built: levelled soil behind a site fence.
MeshPtr SportsGroundBefore();

// What each contract leaves behind.
MeshPtr ContractWalls();
MeshPtr ContractSlab();
MeshPtr ContractRoof();
MeshPtr ContractCellar();

/// A site before it is taken: a board on two posts, which faces the road.
MeshPtr SiteBoard();

} // namespace bw::landmarks::models
