#pragma once

#include "engine/core/geometry.h"
#include "engine/render/mesh.h"

#include <span>
#include <string_view>
#include <vector>

/// The building materials as the yards lay them out: each a load that forks lift and straps hold, with its pivot at
/// the middle of its underside and its length along z.
namespace bw::models::products {

/// What a piece stands on, leaving room for the forks under its load.
enum class Footing {
    Pallet,  ///< Three runners along z: the forks go in from either end.
    Bearers, ///< Two timbers across: the forks go in from either side.
};

struct Piece {
    std::string_view name; ///< The catalogue's product.
    Vec3 size;             ///< Metres: the box that holds it.
    float mass;            ///< Kilograms.
    MeshPtr (*mesh)();
    Footing footing;
};

/// Metres of the room for the forks between the ground and the load.
inline constexpr float kForkPocket = 0.15f;

/// The solid shape of a piece: the boxes of its runners or bearers, and the load above them.
std::vector<Bounds> SolidParts(const Piece& piece);

MeshPtr BrickPallet();
MeshPtr RoofTilePallet();
MeshPtr TimberBundle();
MeshPtr RoofBeamBundle();
MeshPtr PipeBundle();
MeshPtr SteelBundle();

/// Every piece that a store sells.
std::span<const Piece> Pieces();

} // namespace bw::models::products
