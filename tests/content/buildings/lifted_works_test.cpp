#include "content/buildings/lifted_works.h"
#include "content/landmarks/landmark_looks.h"
#include "content/models/products/products.h"
#include "content/models/projects/projects.h"
#include "content/town/lots.h"
#include "content/town/places.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/building_wooden_walls.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/construction/tasks/snappable_target_shapes.h"
#include "game/layers.h"
#include "game/machines/loose/snappable_object.h"
#include "game/vehicles/vehicle_type.h"
#include "support/engine_test.h"

#include <algorithm>
#include <optional>
#include <set>

namespace bw {
namespace {

/// Each lot project of the shipped catalogue, with the slots of its lifting steps built on a sleeping root.
class LiftedWorksTest : public EngineTest {
protected:
    LiftedWorksTest() {
        DefineLayers();
        LoadCatalogue();
    }

    struct Built {
        Ref<BuildingProject> project;
        Object* root = nullptr;
        std::vector<std::string> unhandled; ///< Lifting steps that got no slot.
    };

    /// The lot projects, and with `special` the landmarks' projects besides.
    std::vector<Built> BuildAll(bool special = false) {
        RefList<BuildingProject> projects = Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list;
        if (special) {
            landmarks::RegisterLandmarkLooks();
            for (const Ref<BuildingProject>& project : Resources::LoadAll<BuildingProject>(Folders::kSpecialProjects))
                projects.push_back(project);
        }
        std::vector<Built> all;
        for (const Ref<BuildingProject>& project : projects) {
            Built built{project, &Object::Create(project->name)};
            built.root->SetActive(false);
            std::map<const ConstructionTask*, int> seen;
            for (const Ref<ConstructionPhase>& phase : project->phases)
                for (const Ref<ConstructionTask>& step : phase->tasks) {
                    const bool handled = buildings::AddLiftedWork(*built.root, *project, *step, seen[step.get()]++);
                    const std::string_view name = step->taskName;
                    const bool lifts = name == "WoodenWalls" || name == "BrickWalls" || name == "Roof" ||
                                       name.ends_with("Kit") || name.ends_with("Delivery");
                    if (lifts && !handled) built.unhandled.push_back(step->taskName);
                }
            all.push_back(built);
        }
        return all;
    }

    static int Needs(const BuildingProject& project, std::string_view product) {
        return project.GetProductRequiredAmount(Folders::Find<Product>(product, Folders::kProducts));
    }

    /// One element for each target, with its very mesh, and names unique among each.
    static void ExpectPairs(const std::string& where, const RefList<Object>& targets,
                            const RefList<SnappableObject>& elements) {
        EXPECT_EQ(targets.size(), elements.size()) << where;
        std::set<std::string> targetNames, elementNames;
        std::set<const Mesh*> targetMeshes;
        for (const Ref<Object>& target : targets) {
            targetNames.insert(target->name);
            targetMeshes.insert(target->Get<MeshRenderer>()->mesh.get());
        }
        for (const Ref<SnappableObject>& element : elements) {
            elementNames.insert(element->object().name);
            ASSERT_TRUE(element->matchReference) << where;
            EXPECT_TRUE(targetMeshes.contains(element->matchReference->mesh.get()))
                << where << " " << element->object().name;
            EXPECT_GE(element->minDistToSnap, 1.4f) << where;
            EXPECT_LT(element->minDistToSnap, element->minDistToRotate) << where;
        }
        EXPECT_EQ(targetNames.size(), targets.size()) << where;
        EXPECT_EQ(elementNames.size(), elements.size()) << where;
        EXPECT_EQ(targetMeshes.size(), targets.size()) << where << ": each shape is its own";
        // Otherwise an element would be offered the ghosts of another piece.
        for (std::size_t i = 0; i < targets.size(); ++i)
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_FALSE(SameShape(*targets[i]->Get<MeshRenderer>()->mesh, *targets[j]->Get<MeshRenderer>()->mesh))
                    << where << ": " << targets[i]->name << " and " << targets[j]->name;
    }

    static bool SetByTowerCrane(const BuildingWithTemplates& kit) {
        const Ref<MonoTask> slot = kit.GetInParents<MonoTask>(Inactive::Include);
        if (!slot || !slot->taskAsset) return false;
        return std::ranges::any_of(slot->taskAsset->requiredVehicleTypes, [](const auto& type) {
            return type.vehicleType && type.vehicleType->categoryName == "Crane";
        });
    }

    /// A kit laid out by hand lies where its pieces wait for the crane: each more than a hook's reach from the next,
    /// unless stacked on it, inside the smallest lot, in front of its back parking bays and off each of its parking
    /// spots, to which a step that begins moves the machines standing on the site, as the truck that brought the
    /// kit's steel.
    static void ExpectLaidApart(const std::string& where, const BuildingWithTemplates& kit) {
        constexpr float kHookReach = 2;            // Metres, with the swing of the hook as it comes down.
        constexpr float kLotHalf = 22, kBays = 15; // Metres from the middle: the smallest lot's fence, its back bays.
        const Vec3 place = kit.customSpawnPoint->transform().localPosition();
        std::vector<Bounds> spots;
        for (const town::LotParkingSpot& spot : town::LotParkingSpots({2 * kLotHalf, 2 * kLotHalf})) {
            const Vec3 size = Quat::Yaw(spot.yaw) * Vec3{town::kParkingBaySize.x, 0, town::kParkingBaySize.y};
            spots.push_back({{spot.middle.x, 0, spot.middle.y}, Vec3{std::abs(size.x), 0, std::abs(size.z)} / 2});
        }
        std::vector<Bounds> laid;
        for (const Ref<SnappableObject>& piece :
             kit.templates.Prototype().GetAllInChildren<SnappableObject>(Inactive::Include)) {
            const Bounds shape = piece->Get<BoxCollider>()->bounds();
            const Bounds box{shape.center + place, shape.extents};
            laid.push_back(box);
            EXPECT_TRUE(box.max().x < kLotHalf && box.min().x > -kLotHalf && box.max().z < kLotHalf &&
                        box.min().z > -kBays)
                << where << ": " << piece->object().name << " lies off the lot or on its bays";
            for (const Bounds& spot : spots)
                EXPECT_FALSE(box.max().x > spot.min().x && box.min().x < spot.max().x && box.max().z > spot.min().z &&
                             box.min().z < spot.max().z)
                    << where << ": " << piece->object().name << " lies on the parking spot at " << spot.center.x << ", "
                    << spot.center.z;
        }
        for (std::size_t i = 0; i < laid.size(); ++i)
            for (std::size_t j = i + 1; j < laid.size(); ++j) {
                const Bounds &a = laid[i], &b = laid[j];
                const float gapX = std::max(a.min().x - b.max().x, b.min().x - a.max().x);
                const float gapZ = std::max(a.min().z - b.max().z, b.min().z - a.max().z);
                const bool stacked = gapX < 0 && gapZ < 0 && (a.min().y >= b.max().y || b.min().y >= a.max().y);
                EXPECT_TRUE(stacked || std::max(gapX, gapZ) > kHookReach) << where << ": pieces " << i << " and " << j;
            }
    }
};

TEST_F(LiftedWorksTest, EveryLiftingStepHasItsSlotAndTheMaterialsThatItsProjectBrings) {
    const std::vector<Built> all = BuildAll();
    ASSERT_EQ(all.size(), 6u);
    const auto count = [&]<class T>(std::type_identity<T>) {
        int found = 0;
        for (const Built& built : all) found += Count(built.root->GetAllInChildren<T>(Inactive::Include));
        return found;
    };
    EXPECT_EQ(count(std::type_identity<BuildingWoodenWalls>{}), 1) << "the cabin's";
    EXPECT_EQ(count(std::type_identity<BuildingBrickWalls>{}), 3) << "the garage's, and the house's two storeys";
    EXPECT_EQ(count(std::type_identity<RoofBuilding>{}), 3);
    EXPECT_EQ(count(std::type_identity<BuildingWithTemplates>{}), 3) << "the workshop's, warehouse's and block's";
    for (const Built& built : all) {
        const BuildingProject& project = *built.project;
        const std::string& name = project.name;
        EXPECT_TRUE(built.unhandled.empty())
            << name << " lacks " << (built.unhandled.empty() ? "" : built.unhandled[0]);

        float bricks = 0;
        for (const Ref<BuildingBrickWalls>& wall :
             built.root->GetAllInChildren<BuildingBrickWalls>(Inactive::Include)) {
            bricks += wall->requiredBricksAmount;
            EXPECT_EQ(float(Count(wall->GetAllInChildren<BuildingBricksTrigger>(Inactive::Include))),
                      wall->requiredBricksAmount)
                << name << ": one slot a pallet";
        }
        EXPECT_EQ(int(bricks), Needs(project, "Bricks")) << name;

        for (const Ref<RoofBuilding>& roof : built.root->GetAllInChildren<RoofBuilding>(Inactive::Include)) {
            int units = 0;
            for (const RequiredProducts& need : roof->requiredProducts) units += need.amount;
            EXPECT_EQ(units, Needs(project, "RoofBeams") + Needs(project, "RoofTiles")) << name;
            EXPECT_EQ(Count(roof->GetAllInChildren<BuildingBricksTrigger>(Inactive::Include)), units) << name;
            for (const Ref<Object>& complete : roof->completeRoof) EXPECT_FALSE(complete->activeSelf()) << name;
        }

        for (const Ref<BuildingWoodenWalls>& walls :
             built.root->GetAllInChildren<BuildingWoodenWalls>(Inactive::Include)) {
            ASSERT_EQ(walls->requiredProducts.size(), 1u);
            EXPECT_EQ(walls->requiredProducts[0].amount, Needs(project, "Timber")) << name;
            EXPECT_TRUE(walls->finishedObject) << name;
            ExpectPairs(name, walls->targets, walls->snappableObjects);
        }

        for (const Ref<BuildingWithTemplates>& kit :
             built.root->GetAllInChildren<BuildingWithTemplates>(Inactive::Include)) {
            EXPECT_TRUE(kit->finishedObject) << name;
            EXPECT_EQ(kit->spawnpoint, GameController::Spawnpoints::CUSTOM_POINT) << name;
            const RefList<SnappableObject> elements =
                kit->templates.Prototype().GetAllInChildren<SnappableObject>(Inactive::Include);
            ExpectPairs(name, kit->targets, elements);
            // A kit that the mobile crane sets is laid out by hand, where the crane beside the slab reaches both its
            // pieces and their places; the tower crane reaches the whole lot from its mast.
            if (!SetByTowerCrane(*kit)) {
                EXPECT_FALSE(models::projects::LookOf(built.project->templateName).kitLaid.empty())
                    << name << "'s kit is laid out by hand";
                ExpectLaidApart(name, *kit);
            }
            // A bed lays out what it carries by footprint, and fails on a piece without one.
            for (const Ref<SnappableObject>& element : elements)
                EXPECT_GT(element->GetPackingSizeX() * element->GetPackingSizeY(), 0.01f)
                    << name << " " << element->object().name;
        }

        // A stray piece in another step's zone would hold up the walls, so no two zones share ground.
        const RefList<ProductDeliveryTask> zones = built.root->GetAllInChildren<ProductDeliveryTask>(Inactive::Include);
        for (std::size_t i = 0; i < zones.size(); ++i)
            for (std::size_t j = i + 1; j < zones.size(); ++j) {
                const Vec3 a = zones[i]->transform().position(), b = zones[j]->transform().position();
                const Vec3 size = zones[i]->Get<BoxCollider>()->size();
                EXPECT_TRUE(std::abs(a.x - b.x) >= size.x || std::abs(a.z - b.z) >= size.z)
                    << name << ": zones overlap";
            }
    }
}

TEST_F(LiftedWorksTest, ADeliveryZoneHoldsWhatItBringsInRowsBesideATrucksBedAndStaysOffTheSlab) {
    // Pieces of a product set down from one trip two high on either side of the bed fill a row; a product of more
    // takes more trips, and the pieces of the earlier ones must lie in rows of their own, apart from the next bed.
    constexpr int kInOneRow = 4;
    int zonesSeen = 0;
    for (const Built& built : BuildAll(true)) {
        const std::string& name = built.project->name;
        const models::projects::ProjectLook* look = models::projects::FindLook(built.project->templateName);
        for (const Ref<ProductDeliveryTask>& zone :
             built.root->GetAllInChildren<ProductDeliveryTask>(Inactive::Include)) {
            const Ref<MonoTask> slot = zone->GetInParents<MonoTask>(Inactive::Include);
            ASSERT_TRUE(slot) << name;
            const auto* step = dynamic_cast<const ConstructionDeliveryTask*>(slot->taskAsset.get());
            ASSERT_TRUE(step) << name;
            float rowsDeep = 0; // Metres along the way in.
            for (const Ref<Product>& product : step->products)
                for (const models::products::Piece& piece : models::products::Pieces())
                    if (product && piece.name == product->name) {
                        const int rows = (built.project->GetProductRequiredAmount(product) + kInOneRow - 1) / kInOneRow;
                        rowsDeep = std::max(rowsDeep, float(rows) * piece.size.z);
                    }
            const Vec3 size = zone->Get<BoxCollider>()->size(), middle = zone->transform().position();
            EXPECT_GE(size.z, rowsDeep) << name << " " << step->taskName;
            // The truck comes in from the gate, along -z, with its cab towards the slab.
            if (look) {
                EXPECT_GE(middle.z - size.z / 2, look->footprint.y / 2) << name << " " << step->taskName;
            }
            ++zonesSeen;
        }
    }
    EXPECT_GT(zonesSeen, 0);
}

TEST_F(LiftedWorksTest, TheRoofWaitsOnlyForWhatStandsWithinItsWallsNotForAMachineParkedAgainstThem) {
    for (const Built& built : BuildAll()) {
        const std::string& name = built.project->name;
        // The walls' outer faces, in the plan, from their colliders or their ghosts.
        std::optional<Bounds> walls;
        const auto add = [&](const Bounds& box) {
            if (walls) walls->Encapsulate(box);
            else walls = box;
        };
        for (const Ref<BuildingBrickWalls>& wall : built.root->GetAllInChildren<BuildingBrickWalls>(Inactive::Include))
            for (const Ref<BoxCollider>& box : wall->wallColliders)
                add(Bounds::FromSize(box->transform().TransformPoint(box->center()), box->size()));
        for (const Ref<BuildingWoodenWalls>& wall :
             built.root->GetAllInChildren<BuildingWoodenWalls>(Inactive::Include))
            for (const Ref<Object>& target : wall->targets) add(target->Get<MeshRenderer>()->bounds());
        for (const Ref<RoofBuilding>& roof : built.root->GetAllInChildren<RoofBuilding>(Inactive::Include)) {
            ASSERT_TRUE(walls) << name << " has a roof and no walls";
            const Ref<BoxCollider> area = roof->Get<BoxCollider>();
            ASSERT_TRUE(area && area->isTrigger()) << name;
            const Bounds watched = Bounds::FromSize(area->transform().TransformPoint(area->center()), area->size());
            // A cab taller than the walls, against their outer face, must not count as standing on the roof.
            constexpr float kInside = 0.1f; // Metres.
            EXPECT_LE(watched.max().x, walls->max().x - kInside) << name;
            EXPECT_GE(watched.min().x, walls->min().x + kInside) << name;
            EXPECT_LE(watched.max().z, walls->max().z - kInside) << name;
            EXPECT_GE(watched.min().z, walls->min().z + kInside) << name;
        }
    }
}

TEST_F(LiftedWorksTest, EachStageOfAKitGoesInBesideOrOntoWhatTheStagesBeforeItSetNeverIntoIt) {
    // A piece is lowered onto its ghost from above: a ghost that shares room with one filled before it, as a wall
    // through the end of a girder, leaves its piece resting on that one, as far over its place as the two share in
    // height. A girder's chord on a column's top, a few centimetres, the snap takes up; a wall on a column it does not.
    constexpr float kTouching = 0.01f, kResting = 0.05f; // Metres.
    const auto boxOf = [](const models::projects::Piece& piece) {
        const Bounds shape = piece.mesh->bounds();
        Bounds box{piece.position + Quat::Euler({0, piece.yaw, 0}) * shape.center, {}};
        for (const Vec3 corner : shape.Corners())
            box.Encapsulate(piece.position + Quat::Euler({0, piece.yaw, 0}) * corner);
        return box;
    };
    for (const std::string_view project : models::projects::ProjectNames()) {
        const std::vector<models::projects::Piece>& kit = models::projects::LookOf(project).kit;
        for (const models::projects::Piece& a : kit)
            for (const models::projects::Piece& b : kit) {
                if (a.stage >= b.stage) continue;
                const Bounds first = boxOf(a), later = boxOf(b);
                const Vec3 overlap = Min(first.max(), later.max()) - Max(first.min(), later.min());
                EXPECT_FALSE(overlap.x > kTouching && overlap.y > kResting && overlap.z > kTouching)
                    << project << ": " << b.name << " goes into " << a.name << " by " << overlap.x << " by "
                    << overlap.y << " by " << overlap.z << " m";
            }
    }
}

} // namespace
} // namespace bw
