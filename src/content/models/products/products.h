#pragma once

#include "engine/core/vector.h"
#include "engine/render/mesh.h"

#include <span>
#include <string_view>

/// The building materials as the yards lay them out: each a load that forks lift and straps hold, with its pivot at
/// the middle of its underside and its length along z.
namespace bw::models::products {

struct Piece {
    std::string_view name; ///< The catalogue's product.
    Vec3 size;             ///< Metres: the box that holds it.
    float mass;            ///< Kilograms.
    MeshPtr (*mesh)();
};

MeshPtr BrickPallet();
MeshPtr RoofTilePallet();
MeshPtr TimberBundle();
MeshPtr RoofBeamBundle();
MeshPtr PipeBundle();
MeshPtr SteelBundle();

/// Every piece that a store sells.
std::span<const Piece> Pieces();

} // namespace bw::models::products
