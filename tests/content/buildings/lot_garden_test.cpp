#include "content/buildings/lifted_works.h"
#include "content/models/projects/projects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "support/engine_test.h"

#include <cmath>
#include <optional>

namespace bw {
namespace {

constexpr float kHalfLot = 22;
constexpr float kSoilTop = 0.02f; ///< The lot's plate and soil cover lie this high.

class LotGardenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        buildings::RegisterProjectModels();
    }

    static Template ModelOf(std::string_view project) {
        return Resources::LoadTemplate(std::string(BuildingProject::kModelFolder).append(project));
    }

    Plot& Lot() {
        Object& root = Object::Create("Lot");
        root.SetActive(false);
        Plot& plot = root.Add<Plot>();
        plot.spawnBuildingInStart = false;
        plot.fieldBounds = kHalfLot;
        root.SetActive(true);
        Tick();
        return plot;
    }
};

/// The height of the ground at the lot's corners, which only the lawn reaches; none when nothing does.
std::optional<float> LawnHeight(const Mesh& garden) {
    for (const Vec3 corner : garden.vertices)
        if (std::abs(std::abs(corner.x) - kHalfLot) < 0.01f && std::abs(std::abs(corner.z) - kHalfLot) < 0.01f)
            return corner.y;
    return std::nullopt;
}

/// Whether some paving, over the lawn, covers the point `at` along x and z.
bool PavedAt(const Mesh& garden, Vec2 at) {
    for (std::size_t i = 0; i + 2 < garden.triangles.size(); i += 3) {
        const Vec3 a = garden.vertices[std::size_t(garden.triangles[i])],
                   b = garden.vertices[std::size_t(garden.triangles[i + 1])],
                   c = garden.vertices[std::size_t(garden.triangles[i + 2])];
        if (a.y < 0.04f || a.y != b.y || b.y != c.y) continue;
        const auto side = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (at.y - p.z) - (q.z - p.z) * (at.x - p.x); };
        const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

TEST_F(LotGardenTest, AFinishedModelLaysItsGardenOverTheWholeLotWithAWayFromTheGateToTheDoor) {
    Plot& lot = Lot();
    for (const std::string_view project : models::projects::ProjectNames()) {
        Object& finished = ModelOf(project).Instantiate(lot.transform().pose(), lot.object());
        Tick();
        const Ref<Object> garden = finished.Find("Garden");
        ASSERT_TRUE(garden) << project;
        const Mesh& mesh = *garden->Get<MeshRenderer>()->mesh;
        const Bounds bounds = mesh.bounds();
        EXPECT_NEAR(bounds.size().x, 2 * kHalfLot, 0.01f) << project;
        EXPECT_NEAR(bounds.size().z, 2 * kHalfLot, 0.01f) << project;
        EXPECT_GT(LawnHeight(mesh).value_or(0), kSoilTop) << project << ": the bare soil shows through";
        // Halfway from the gate at +z to the front wall, the lawn gives way to a path, a drive or a yard.
        const float front = models::projects::LookOf(project).footprint.y / 2;
        EXPECT_TRUE(PavedAt(mesh, {0, (front + kHalfLot) / 2})) << project << " has no way to its door";
        finished.Destroy();
        Tick();
    }
}

TEST_F(LotGardenTest, ItsHedgesStopWhatDrivesAtThemAndTheWayFromTheGateToTheDoorStaysOpen) {
    Plot& lot = Lot();
    // A crate the height of a bumper, sent straight in over the lot's front from beyond its gate's line.
    const auto sent = [&](float x, float seconds) {
        Object& crate = Object::Create("Crate").At(lot.transform().TransformPoint({x, 0.45f, kHalfLot + 2}));
        crate.Add<BoxCollider>(Vec3{1.5f, 0.8f, 1.5f});
        auto& body = crate.Add<Rigidbody>(1000);
        body.useGravity = false;
        body.SetVelocity(lot.transform().TransformDirection({0, 0, -6}));
        Tick(int(seconds * 60));
        const float reached = lot.transform().InverseTransformPoint(crate.transform().position()).z;
        crate.Destroy();
        return reached;
    };
    for (const std::string_view project : {"TimberCabin", "Garage", "FamilyHouse", "ApartmentBlock"}) {
        Object& finished = ModelOf(project).Instantiate(lot.transform().pose(), lot.object());
        Tick();
        EXPECT_GT(sent(-kHalfLot + 6, 2), kHalfLot - 2) << project << ": the hedge beside the gate stops it";
        EXPECT_LT(sent(0, 2.5f), kHalfLot - 10) << project << ": through the gate it goes on towards the door";
        finished.Destroy();
        Tick();
    }
}

TEST_F(LotGardenTest, AFinishedModelShownOffItsLotHasNoGarden) {
    // As the catalogue's viewer shows it: the building alone, on no lot.
    Object& shown = ModelOf("FamilyHouse").Instantiate(Pose{});
    Tick();
    EXPECT_FALSE(shown.Find("Garden"));
}

} // namespace
} // namespace bw
