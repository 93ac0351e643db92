/*
 * Builds and removes the pit that the ground tests work on, and turns its vertices into world
 * points and collider heights. MakePit has to come first, because At uses the grid size it stores,
 * and Over and ColliderHeightAt go through the pit it sets.
 */
#include "pit_fixture.h"

#include "engine/physics/collider.h"

namespace bw {

std::shared_ptr<Mesh> GridMesh(int columns, int rows) {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            mesh->vertices.push_back({(float(i) - float(columns - 1) / 2) * PitTest::kSpacing,
                                      (float(j) - float(rows - 1) / 2) * PitTest::kSpacing, 0});
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i) {
            // Vertices are stored row by row, the order At relies on. Both triangles of a cell
            // turn the same way, so they face the same side: in a 3 by 3 grid, cell 0 gives 0, 4,
            // 3 and 0, 1, 4.
            const int corner = j * columns + i;
            mesh->triangles.insert(mesh->triangles.end(), {corner, corner + columns + 1, corner + columns, corner,
                                                           corner + 1, corner + columns + 1});
        }
    return mesh;
}

namespace {

/// Only its bounds matter to a hole marker.
std::shared_ptr<Mesh> BoxShape(Vec3 halfSize) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {-halfSize, halfSize};
    return mesh;
}

} // namespace

BuildingGround& PitTest::MakePit(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    // Stays hidden until everything below is added and set, so that the pit starts with its marker
    // and its settings in place.
    Object& site = Object::Create("Site").Hidden();
    Object& marker = site.Child("Hole");
    marker.Add<BoxCollider>().SetTrigger(true);
    // Half a spacing more, so that rounding leaves no vertex of the square out.
    const float half = kHoleHalfSide + kSpacing / 2;
    marker.Add<MeshRenderer>(BoxShape({half, 1, half}));
    marker.Add<HoleBounds>();

    Object& ground = site.Child("Pit").Turned({-90, 0, 0});
    ground.Add<MeshRenderer>(GridMesh(columns, rows));
    auto& made = ground.Add<BuildingGround>();
    made.usePartingSystem = true;
    made.rotateGroundForDigging = false;
    made.maxHoleDepth = kHoleDepth;
    made.boundsParent = site;
    pit = made;
    site_ = site;
    site.SetActive(true);
    EXPECT_TRUE(WaitUntil([&] { return made.isReady; }, 1));
    made.Init();
    return made;
}

Vec3 PitTest::Over(int vertex, float height) const {
    const Vec3 place = pit->WorldVertex(vertex);
    return {place.x, height, place.z};
}

std::optional<float> PitTest::ColliderHeightAt(int vertex) const {
    // The ray runs from 50 down to -50 and ignores triggers, as the hole's marker is a trigger box
    // around the middle and could be hit before the ground.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Over(vertex, 50), kDown, 100, Physics::kDefaultMask, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

void PitTest::RemovePit() {
    site_->Destroy();
    Tick();
}

const Transform& PitTest::Tooth(Vec3 position) {
    // One object serves all calls and lies outside the site, so it outlives RemovePit. A later
    // call also moves the transform returned earlier.
    if (!tooth_) tooth_ = Object::Create("Tooth");
    tooth_->transform().SetPosition(position);
    return tooth_->transform();
}

} // namespace bw
