#pragma once

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/hole_bounds.h"
#include "game/ground/pit/building_ground.h"
#include "support/engine_test.h"

namespace bw {

/// A flat grid centred on its origin, a metre between vertices, in the plan of local x and y. Its front faces look
/// along local z.
std::shared_ptr<Mesh> GridMesh(int columns, int rows);

/// A site with a pit of a regular grid, a metre between vertices, and a square hole marked in its middle.
///
/// The pit is turned so that its local z is the world's up: local (x, y, z) lies at world (x, z, -y).
class PitTest : public EngineTest {
public:
    static constexpr float kSpacing = 1;      ///< Metres between vertices.
    static constexpr float kHoleDepth = 2;    ///< Metres.
    static constexpr float kHoleHalfSide = 3; ///< Metres: the hole spans 7 by 7 vertices.

protected:
    /// Builds the pit and waits until it has started, linked its vertices and begun its step.
    BuildingGround& MakePit(int columns = 19, int rows = 19);

    /// The vertex at grid column i and row j, counted from the middle.
    int At(int i, int j) const { return (j + rows_ / 2) * columns_ + (i + columns_ / 2); }
    /// A world point over a vertex's place in the plan, at a world height.
    Vec3 Over(int vertex, float height) const;
    /// The world height of the pit's colliders under a vertex's place, as a ray from above finds it.
    std::optional<float> ColliderHeightAt(int vertex) const;
    /// A bucket's tooth at a world point.
    const Transform& Tooth(Vec3 position);
    /// Takes the site away, so that another can be made.
    void RemovePit();

    Ref<BuildingGround> pit;

private:
    int columns_ = 0, rows_ = 0;
    Ref<Object> site_, tooth_;
};

} // namespace bw
