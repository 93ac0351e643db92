#pragma once

#include "engine/core/geometry.h"
#include "engine/render/mesh.h"

#include <functional>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

/// The buildings that a company raises on its lots, as the pieces that their steps put up. Each stands on its slab
/// at y = 0, faces +z and is made once.
namespace bw {
class Model;
}

namespace bw::models::projects {

/// One piece that a crane sets, or one ghost of it: both show this very mesh, which is what pairs them.
struct Piece {
    std::string name; ///< Unique within its step.
    MeshPtr mesh;
    Vec3 position; ///< Of its pivot, on the slab.
    float yaw = 0; ///< Degrees.
    int stage = 0; ///< Of a kit: what must stand before it can be set.
};

/// Where a kit's piece waits on the site before it is lifted, laid out by hand where a mobile crane beside the slab
/// reaches both it and its place.
struct Laid {
    Vec2 middle;      ///< Along x and z.
    float topYaw = 0; ///< Degrees about the vertical from +z, to which a slender piece lying on its back points its top.
    /// What it lies on: the ground, the slab, or the piece of the kit of that index, which the crane lifts after it.
    int on = kOnGround;

    static constexpr int kOnGround = -1, kOnSlab = -2;
};

/// What each step of a project puts up, from the slab to the finished building.
struct ProjectLook {
    Vec2 footprint;                 ///< Metres of slab, along x and z.
    std::vector<Vec2> columns;      ///< Where the frame's columns stand, along x and z: each on a pier of its own.
    std::vector<Piece> woodenWalls; ///< Panels made on the site and lifted into place.
    std::vector<MeshPtr> storeys;   ///< Brick storeys, whose first texture coordinate falls from foot to top.
    float storeyHeight = 3;         ///< Metres.
    MeshPtr roof;                   ///< On top of the walls or the frame.
    std::vector<Piece> kit;         ///< The elements of a kit, by stage.
    std::vector<Laid> kitLaid;      ///< One for each piece of `kit`; or none, and they lie in rows behind the slab.
    /// When not negative, the kit waits at the products store's yard, but for this many of its first pieces, which
    /// lie on the site: those too heavy for the yard's forklift.
    int kitPiecesOnSite = -1;
    /// Where the row of a kit's pieces on the site begins, when not behind the slab's left end: at a place from which
    /// a crane that reaches them reaches their places too.
    std::optional<Vec3> kitPlace;
    MeshPtr finished;               ///< The whole building, as the catalogue shows it.
};

/// Of "TimberCabin", "Garage", "FamilyHouse", "Workshop", "Warehouse" or "ApartmentBlock"; throws for any other.
const ProjectLook& LookOf(std::string_view project);
/// The project names that have a look, in the order of the catalogue.
const std::vector<std::string_view>& ProjectNames();

/// Adds the look of a building that no lot offers, such as a landmark's, under its template's name. The first look
/// added under a name stays.
void AddLook(std::string name, ProjectLook look);
/// The look of that template, a lot project's or an added one; none for any other.
const ProjectLook* FindLook(std::string_view name);

/// A piece of that shape, with a mark of its own in its texture coordinates, which tells it apart from any piece of
/// the same shape and another name.
Piece MakePiece(std::string name, Vec3 position, float yaw, int stage, const std::function<void(Model&)>& shape);

/// A brick storey `size` across and `height` tall, growing from its foot, with a door in the middle of its front (+z)
/// and windows spread along its other walls, `windows` a wall.
MeshPtr PlainBrickStorey(const std::string& key, Vec2 size, float height, int windows);
/// A pitched roof over walls `size` across whose eaves are at `top`, its ridge along z, with a tiled face.
MeshPtr PitchedRoof(const std::string& key, Vec2 size, float top, float pitch);

/// The cutoff of a brick storey's material with nothing laid: its foot shows from just below it.
inline constexpr float kUnbuiltCutoff = 0.65f;

} // namespace bw::models::projects
