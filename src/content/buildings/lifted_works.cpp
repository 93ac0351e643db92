#include "content/buildings/lifted_works.h"

#include "content/buildings/ground_works.h"
#include "content/buildings/kit_bearers.h"
#include "content/buildings/lot_garden.h"
#include "content/models/products/products.h"
#include "content/models/projects/projects.h"
#include "content/screens/shop/model_picture.h"
#include "content/sounds/machine_audio.h"
#include "engine/core/per_app.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/building_wooden_walls.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/layers.h"
#include "game/machines/loose/snappable_object.h"
#include "game/ui/widgets/model_viewer_camera_position.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace bw::buildings {
namespace {

using models::projects::Laid;
using models::projects::Piece;
using models::projects::ProjectLook;

constexpr float kRequiredShare = 0.99f; ///< The last pallet's share can fall just short of 1.
constexpr float kSnapDistance = 1.5f;   ///< Metres: a crane's load swings, so a ghost takes it from a little off.
constexpr float kZoneHeight = 3;        ///< Metres of a delivery zone's box.
/// Across the way in, it holds a truck's bed and a stack set down on the ground on either side of it, clear of the
/// truck's wheels, for a load that takes more than one trip.
constexpr float kZoneWidth = 7;
constexpr float kZoneDepth = 4;    ///< Metres along the way in, at the least.
constexpr float kZoneFront = 7;    ///< Metres in front of the lot's middle to the zone's edge nearer the slab.
constexpr float kRowGap = 0.5f;    ///< Metres between rows of pieces set down one behind the other.
constexpr int kInOneRow = 4;       ///< Pieces that a row holds: two high, on either side of the bed.
constexpr float kSlotInset = 0.9f; ///< Metres from a wall's face to the pallets set along it.

/// Along the way in, a zone holds a row of each product that its delivery brings, set down in stacks of that product
/// two high on either side of a truck's bed. A product of more pieces than that comes in more than one trip, and its
/// zone holds as many rows one behind the other, so that pieces set down from an earlier trip lie apart from the bed
/// that the forks unload on the next.
float ZoneDepth(const BuildingProject& project, const ConstructionTask& step) {
    float depth = kZoneDepth;
    const auto* delivery = dynamic_cast<const ConstructionDeliveryTask*>(&step);
    if (!delivery) return depth;
    for (const Ref<Product>& product : delivery->products)
        for (const models::products::Piece& piece : models::products::Pieces())
            if (product && piece.name == product->name) {
                const int rows = (project.GetProductRequiredAmount(product) + kInOneRow - 1) / kInOneRow;
                depth = std::max(depth, float(rows) * piece.size.z + float(rows - 1) * kRowGap);
            }
    return depth;
}

/// Where each kind of delivery lays its zone, on the lot's front edge and clear of the slab, reaching out towards the
/// gate as deep as it is: zones never overlap. A slab that reaches further out than a lot's, as a landmark's long nave,
/// puts the zone in front of it all the same, a row's gap off it: laid beside the walls, a zone leaves the forklift
/// that takes a load off the bed there no room between the bed and the wall to turn in to the pieces or to come round.
Vec3 ZonePlace(const BuildingProject& project, std::string_view step, float depth) {
    const ProjectLook* look = models::projects::FindLook(project.templateName);
    const float front = look ? std::max(kZoneFront, look->footprint.y / 2 + kRowGap) : kZoneFront;
    return {step == "RoofDelivery" ? 7.0f : -7.0f, 0, front + depth / 2};
}

Ref<Product> ProductNamed(std::string_view name) { return Folders::Find<Product>(name, Folders::kProducts); }

int Amount(const BuildingProject& project, std::string_view product) {
    return project.GetProductRequiredAmount(ProductNamed(product));
}

MonoTask& AddSlot(Object& building, const ConstructionTask& step, int queue) {
    Object& slotObject = building.Child(fmt::format("{} {}", step.taskName, queue));
    MonoTask& slot = slotObject.Add<MonoTask>();
    slot.taskAsset = const_cast<ConstructionTask&>(step);
    slot.queue = queue;
    return slot;
}

/// Shared by every ghost, which its renderer's colour tints.
struct GhostLook {
    MaterialPtr material = Material::Make(Shader::Ghost(), Color{1, 1, 1, 0.55f});
};

const MaterialPtr& GhostMaterial() { return PerApp<GhostLook>().material; }

/// A filled ghost stands for the piece set into it, so it takes the piece's own look: plain lit, in the colours of
/// the mesh's vertices.
void DressGhosts(SnappableTarget& step) {
    step.transparentMat = GhostMaterial();
    step.opaqueMat = Material::Default();
}

void Place(Object& shown, const Piece& piece) {
    shown.transform().SetLocalPose({piece.position, Quat::Euler({0, piece.yaw, 0})});
}

/// A ghost of the piece, solid once it is filled.
Object& Ghost(Object& step, const Piece& piece) {
    Object& ghost = step.Child(piece.name + " place").OnLayer(layers::kBuilding);
    Place(ghost, piece);
    ghost.Add<MeshRenderer>(piece.mesh, GhostMaterial());
    const Bounds& shape = piece.mesh->bounds();
    ghost.Add<BoxCollider>(shape.size(), shape.center);
    return ghost;
}

/// A loose piece, which the hook takes by its own eye above it; on timbers, for a forklift, when it waits at a yard.
SnappableObject& Element(Object& parent, const Piece& piece, Pose at, bool onBearers = false) {
    Object& element = parent.Child(piece.name).OnLayer(layers::kBuilding);
    element.transform().SetLocalPose(at);
    element.Child("Shape").Add<MeshRenderer>(piece.mesh);
    const Bounds& shape = piece.mesh->bounds();
    element.Add<BoxCollider>(shape.size(), shape.center);
    if (onBearers) AddBearers(element, shape, at.rotation);
    // A bed and the forks take it by its footprint as it lies: a piece on its back stands on its x and y.
    const Vec3 up = Inverse(at.rotation) * kUp, size = shape.size();
    const bool onBack = std::abs(up.z) > std::max(std::abs(up.x), std::abs(up.y));
    element.Add<Rigidbody>(600);
    sounds::AddSetDownSound(element);
    element.Child("Eye").At({shape.center.x, shape.max().y + 0.3f, shape.center.z}).Add<Rigidbody>(30);
    SnappableObject& snappable = element.Add<SnappableObject>();
    snappable.baseAxes = onBack ? DragableObject::BaseAxes::XY : DragableObject::BaseAxes::XZ;
    snappable.packingSize = onBack ? Vec2{size.x, size.y} : Vec2{size.x, size.z};
    snappable.minDistToSnap = kSnapDistance;
    snappable.queue = piece.stage;
    snappable.SetUp();
    return snappable;
}

Object& Finished(Object& parent, const std::string& name, const std::vector<Piece>& pieces) {
    Object& finished = parent.Child(name);
    for (const Piece& piece : pieces) {
        Object& shown = finished.Child(piece.name);
        Place(shown, piece);
        shown.Add<MeshRenderer>(piece.mesh);
        const Bounds& shape = piece.mesh->bounds();
        shown.Add<BoxCollider>(shape.size(), shape.center);
    }
    finished.SetActive(false);
    return finished;
}

void AddDelivery(Object& building, const BuildingProject& project, const ConstructionTask& step, int queue) {
    MonoTask& slot = AddSlot(building, step, queue);
    const float depth = ZoneDepth(project, step);
    Object& zone =
        slot.object().Child("Zone").At(ZonePlace(project, step.taskName, depth) + Vec3{0, kZoneHeight / 2, 0});
    zone.Add<BoxCollider>(Vec3{kZoneWidth, kZoneHeight, depth}).SetTrigger(true);
    // Bought pieces do not count on a contract's site: its supplies wait at their yard, free of charge.
    zone.Add<ProductDeliveryTask>().spawnInStore = dynamic_cast<const QuestProject*>(&project) != nullptr;
}

void AddWoodenWalls(Object& building, const BuildingProject& project, const ConstructionTask& step, int queue,
                    const ProjectLook& look) {
    MonoTask& slot = AddSlot(building, step, queue);
    Object& work = slot.object().Child("Walls");
    auto& walls = work.Add<BuildingWoodenWalls>();
    DressGhosts(walls);
    walls.requiredProducts = {{ProductNamed("Timber"), Amount(project, "Timber")}};
    const Vec3 area{look.footprint.x, 3, look.footprint.y};
    walls.startTrigger = work.Add<BoxCollider>(area, Vec3{0, 1.5f, 0});
    walls.startTrigger->SetTrigger(true);
    auto& end = work.Add<BoxCollider>(area, Vec3{0, 1.5f, 0});
    end.SetTrigger(true);
    walls.endTrigger = {end};
    // The panels are made on the site: they lie flat in a stack behind the slab until they are lifted.
    const float behind = -look.footprint.y / 2 - 3;
    for (std::size_t i = 0; i < look.woodenWalls.size(); ++i) {
        const Piece& piece = look.woodenWalls[i];
        walls.targets.push_back(Ghost(work, piece));
        const Pose lying{{0, 0.15f + 0.3f * float(i), behind - 0.5f * float(i)}, Quat::Euler({-90, 0, 0})};
        walls.snappableObjects.push_back(Element(work, piece, lying));
    }
    walls.finishedObject = Finished(work, "Finished walls", look.woodenWalls);
    slot.minRequiredPercent = kRequiredShare;
}

/// Pallet slots along the inside of the walls, spread evenly round them.
void AddPalletSlots(Object& parent, Vec2 footprint, int count, float height) {
    const float halfX = footprint.x / 2 - kSlotInset, halfZ = footprint.y / 2 - kSlotInset;
    const float perimeter = 4 * (halfX + halfZ);
    for (int i = 0; i < count; ++i) {
        float along = perimeter * (float(i) + 0.5f) / float(count);
        Vec3 at;
        if (along < 2 * halfX) at = {-halfX + along, height, halfZ};
        else if ((along -= 2 * halfX) < 2 * halfZ) at = {halfX, height, halfZ - along};
        else if ((along -= 2 * halfZ) < 2 * halfX) at = {halfX - along, height, -halfZ};
        else at = {-halfX, height, -halfZ + (along - 2 * halfX)};
        parent.Child(fmt::format("Pallet slot {}", i + 1)).At(at).Add<BuildingBricksTrigger>();
    }
}

void AddBrickWalls(Object& building, const BuildingProject& project, const ConstructionTask& step, int queue,
                   const ProjectLook& look) {
    MonoTask& slot = AddSlot(building, step, queue);
    const int storey = std::min(queue, int(look.storeys.size()) - 1);
    Object& work = slot.object().Child("Walls").At({0, float(storey) * look.storeyHeight, 0});
    auto& walls = work.Add<BuildingBrickWalls>();
    walls.bricksSO = ProductNamed("Bricks");
    const int pallets = std::max(1, Amount(project, "Bricks") / std::max(1, int(look.storeys.size())));
    walls.requiredBricksAmount = float(pallets);
    walls.singleMat = true;
    // Each wall step of each building grows by itself, so each has materials of its own.
    walls.bricksMaterial = Material::Make(Shader::Cutout());
    walls.lintelMaterial = Material::Make(Shader::Cutout());
    const MeshPtr& shape = look.storeys[std::size_t(storey)];
    Object& growing = work.Child("Growing walls");
    growing.Add<MeshRenderer>(shape, walls.bricksMaterial);
    walls.walls = {growing};
    Object& complete = work.Child("Complete walls");
    complete.Add<MeshRenderer>(shape);
    complete.SetActive(false);
    walls.completeWalls = complete;
    Object& solid = work.Child("Wall colliders").OnLayer(layers::kBuilding);
    const float halfX = look.footprint.x / 2 - 0.5f, halfZ = look.footprint.y / 2 - 0.5f;
    for (const auto& [center, size] : {std::pair{Vec3{0, 0, halfZ}, Vec3{2 * halfX, 1, 0.3f}},
                                       std::pair{Vec3{0, 0, -halfZ}, Vec3{2 * halfX, 1, 0.3f}},
                                       std::pair{Vec3{halfX, 0, 0}, Vec3{0.3f, 1, 2 * halfZ}},
                                       std::pair{Vec3{-halfX, 0, 0}, Vec3{0.3f, 1, 2 * halfZ}}})
        walls.wallColliders.push_back(solid.Add<BoxCollider>(size, center));
    walls.targetColliderHeight = look.storeyHeight / 2;
    walls.targetColliderSize = look.storeyHeight;
    AddPalletSlots(work, look.footprint - Vec2{1, 1}, pallets, 0);
    // Low, where a vehicle's body is and a pallet only when it is put down loose; inside the walls, so off the
    // delivery zones and the crane's place. Off the layers of a pour's ray, which would meet it before the slab.
    Object& counted = work.Child("Vehicles inside").At({0, 0.6f, 0}).OnLayer(layers::kIgnoreRaycast);
    counted.transform().SetLocalScale({look.footprint.x - 2, 0.6f, look.footprint.y - 2});
    counted.Add<BoxCollider>().SetTrigger(true);
    counted.Add<VehicleCounter>();
    slot.minRequiredPercent = kRequiredShare;
}

void AddRoof(Object& building, const BuildingProject& project, const ConstructionTask& step, int queue,
             const ProjectLook& look) {
    MonoTask& slot = AddSlot(building, step, queue);
    const float top = look.storeys.empty() ? 2.6f : float(look.storeys.size()) * look.storeyHeight;
    Object& work = slot.object().Child("Roof");
    auto& roof = work.Add<RoofBuilding>();
    for (const char* product : {"RoofBeams", "RoofTiles"})
        if (const int amount = Amount(project, product))
            roof.requiredProducts.push_back({ProductNamed(product), amount});
    int units = 0;
    for (const RequiredProducts& need : roof.requiredProducts) units += need.amount;
    AddPalletSlots(work, look.footprint - Vec2{2, 2}, units, top + 0.3f);
    Object& complete = work.Child("Complete roof");
    complete.Add<MeshRenderer>(look.roof);
    complete.SetActive(false);
    roof.completeRoof = {complete};
    // Whatever stands on the walls' top when the roof goes on. Only as far as the walls' middle: the walls stand half a
    // metre inside the slab's edge, and a crane's cab against them, higher than they are, is beside the roof.
    work.Add<BoxCollider>(Vec3{look.footprint.x - 1, 2, look.footprint.y - 1}, Vec3{0, top + 1, 0}).SetTrigger(true);
    slot.minRequiredPercent = kRequiredShare;
}

constexpr float kLift = 0.05f; ///< Metres over the ground at which a laid piece is let fall.

/// A piece as it lies on the ground: tipped onto its face or flank when it is slender, or it would topple, with the
/// top that it had pointing along +z for a wall and +x for a girder.
struct Lying {
    Quat rotation;
    Vec3 extent; ///< Of its box, as it lies.
};

Lying LyingOf(const Bounds& shape) {
    const Vec3 size = shape.size();
    if (size.y <= 2 * std::min(size.x, size.z)) return {{}, size};
    if (size.z <= size.x) return {Quat::Euler({90, 0, 0}), {size.x, size.z, size.y}};
    return {Quat::Euler({0, 0, 90}), {size.y, size.x, size.z}};
}

/// Metres over the site's level of the underside of each piece as the look lays it: on the ground, on the slab, or on
/// the top of the piece under it.
std::vector<float> LaidHeights(const std::vector<Piece>& pieces, const std::vector<Laid>& laid) {
    std::vector<float> under(pieces.size(), -kInfinity);
    const std::function<float(std::size_t, std::size_t)> underside = [&](std::size_t i, std::size_t depth) {
        if (depth > pieces.size()) throw std::logic_error("pieces of a kit laid out by hand lie on one another in a ring");
        if (under[i] > -kInfinity) return under[i];
        const int on = laid[i].on;
        if (on == Laid::kOnGround) return under[i] = 0;
        if (on == Laid::kOnSlab) return under[i] = SlabTop();
        if (on < 0 || std::size_t(on) >= pieces.size()) throw std::logic_error("a laid piece lies on no piece of its kit");
        const float top = underside(std::size_t(on), depth + 1) + LyingOf(pieces[std::size_t(on)].mesh->bounds()).extent.y;
        return under[i] = top + kLift;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) underside(i, 0);
    return under;
}

/// The pieces where the look lays them, each turned as it says.
std::vector<Pose> LaidOut(const std::vector<Piece>& pieces, const std::vector<Laid>& laid, float rowFrom) {
    if (laid.size() != pieces.size()) throw std::logic_error("a kit laid out by hand needs a place for every piece");
    const std::vector<float> under = LaidHeights(pieces, laid);
    std::vector<Pose> poses;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Bounds& shape = pieces[i].mesh->bounds();
        const Lying lying = LyingOf(shape);
        const Quat turned = Quat::Yaw(laid[i].topYaw) * lying.rotation;
        const Vec3 middle{laid[i].middle.x, under[i] + lying.extent.y / 2 + kLift, laid[i].middle.y - rowFrom};
        poses.push_back({middle - turned * shape.center, turned});
    }
    return poses;
}

/// Where a kit's pieces wait, where its look lays them or else each more than a hook's reach from the next, so that the
/// hook lowered onto one never takes another: in a row behind the slab, from its place backwards (towards -z) and no farther than the back parking spots;
/// what does not fit there lies along the lot's sides, beside the slab. Slender pieces lie on their backs, or they would
/// topple, their lifting eye towards the slab in the row and towards the fence at the sides, where a crane beside the
/// slab reaches it; pieces as wide as a storey are stacked, the first stage on top. `rowFrom` is where the row starts,
/// on the building's z, and the poses are from there.
std::vector<Pose> KitLayout(const std::vector<Piece>& pieces, const std::vector<Laid>& laid, float rowFrom) {
    if (!laid.empty()) return LaidOut(pieces, laid, rowFrom);
    constexpr float kHalfRow = 18.5f; ///< Metres either side of the middle, inside the smallest lot's fence.
    constexpr float kSideEdge = 19.5f; ///< Metres from the middle to a side piece's outer edge.
    constexpr float kGap = 2.5f;      ///< Metres between pieces.
    constexpr float kRowEnd = -15; ///< The back parking spots' front on the smallest lot.
    const auto wide = [](const Bounds& shape) { return shape.size().x > 8 && shape.size().z > 8; };
    std::vector<Pose> poses(pieces.size());
    float x = -kHalfRow, rowDepth = 0;
    // Answers the middle of the next free place of that extent in the row, on the ground, or none.
    const auto take = [&](Vec2 extent) -> std::optional<Vec3> {
        if (x + extent.x > kHalfRow || rowFrom - extent.y < kRowEnd) return std::nullopt;
        const Vec3 middle{x + extent.x / 2, 0, rowFrom - extent.y / 2};
        x += extent.x + kGap;
        rowDepth = std::max(rowDepth, extent.y);
        return middle;
    };
    Vec2 stackExtent;
    for (const Piece& piece : pieces)
        if (wide(piece.mesh->bounds()))
            stackExtent = {std::max(stackExtent.x, piece.mesh->bounds().size().x),
                           std::max(stackExtent.y, piece.mesh->bounds().size().z)};
    if (stackExtent.x > 0) {
        const Vec3 base = take(stackExtent).value_or(Vec3{0, 0, rowFrom - stackExtent.y / 2});
        float height = kLift;
        for (std::size_t i = pieces.size(); i-- > 0;) {
            const Bounds& shape = pieces[i].mesh->bounds();
            if (!wide(shape)) continue;
            poses[i] = {base + Vec3{-shape.center.x, height - shape.min().y, -shape.center.z}, {}};
            height += shape.size().y + kLift;
        }
    }
    // Along the sides, from the row's front towards the lot's front, the left side first.
    float sideFrom[2] = {rowFrom + kGap, rowFrom + kGap};
    int side = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Bounds& shape = pieces[i].mesh->bounds();
        if (wide(shape)) continue;
        const auto [lying, extent] = LyingOf(shape);
        if (const std::optional<Vec3> inRow = take({extent.x, extent.z})) {
            poses[i] = {*inRow + Vec3{0, extent.y / 2 + kLift, 0} - lying * shape.center, lying};
            continue;
        }
        // Turned a quarter, its length along the side and the top that was towards the slab towards the fence.
        const float outwards = side == 0 ? -1.f : 1.f;
        const Quat turned = Quat::Yaw(90 * outwards) * lying;
        const Vec3 middle{outwards * (kSideEdge - extent.z / 2), extent.y / 2 + kLift,
                          sideFrom[side] + extent.x / 2};
        sideFrom[side] += extent.x + kGap;
        poses[i] = {middle - turned * shape.center, turned};
        side = 1 - side;
    }
    for (Pose& pose : poses) pose.position.z -= rowFrom;
    return poses;
}

/// Where the pieces from `first` on wait at a yard, about its spawn point: side by side along its x, as the yard's own
/// goods lie, each with room for the forks between it and the next, upright on its timbers unless it would topple.
void LayAtYard(const std::vector<Piece>& pieces, std::size_t first, std::vector<Pose>& poses) {
    constexpr float kGap = 2.5f; ///< Metres between pieces, for a forklift that takes one beside the next.
    float x = 0;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const Bounds& shape = pieces[i].mesh->bounds();
        const auto [lying, extent] = LyingOf(shape);
        const Vec3 middle{x + extent.x / 2, extent.y / 2 + kLift + BearerHeight(), 0};
        poses[i] = {middle - lying * shape.center, lying};
        x += extent.x + kGap;
    }
}

void AddKit(Object& building, const ConstructionTask& step, int queue, const ProjectLook& look) {
    MonoTask& slot = AddSlot(building, step, queue);
    Object& work = slot.object().Child("Kit");
    auto& kit = work.Add<BuildingWithTemplates>();
    DressGhosts(kit);
    kit.spawnpoint = GameController::Spawnpoints::CUSTOM_POINT;
    // Behind the pit, in reach of a crane on the lot, and clear of its parking places and delivery zones.
    Object& place = work.Child("Kit place").At(look.kitPlace.value_or(Vec3{0, 0, -look.footprint.y / 2 - 1.5f}));
    kit.customSpawnPoint = place;
    if (look.kitPiecesOnSite >= 0) {
        // The kit comes out at the yard, and its heaviest pieces are laid where they would lie on the site.
        kit.spawnpoint = GameController::Spawnpoints::COMMON_STORE;
        kit.HaveParts = true;
        auto& layout = work.Add<RelocateSnappableElements>();
        const std::vector<Pose> poses = KitLayout(look.kit, look.kitLaid, place.transform().localPosition().z);
        for (std::size_t i = 0; i < std::min(look.kit.size(), std::size_t(look.kitPiecesOnSite)); ++i) {
            Object& spot = place.Child(fmt::format("Piece place {}", i + 1));
            spot.transform().SetLocalPose(poses[i]);
            layout.spawnLocations.push_back(spot.transform());
        }
    }
    kit.showOnlyCurrentStage = true;
    for (const Piece& piece : look.kit) kit.targets.push_back(Ghost(work, piece));
    const std::vector<Piece> pieces = look.kit;
    const std::vector<Laid> laid = look.kitLaid;
    const float rowFrom = place.transform().localPosition().z;
    const int onSite = look.kitPiecesOnSite;
    kit.templates = Template(fmt::format("Kit {}", step.taskName), [pieces, laid, rowFrom, onSite](Object& root) {
        std::vector<Pose> poses = KitLayout(pieces, laid, rowFrom);
        if (onSite >= 0) LayAtYard(pieces, std::size_t(onSite), poses);
        for (std::size_t i = 0; i < pieces.size(); ++i) Element(root, pieces[i], poses[i], onSite >= 0 && int(i) >= onSite);
    });
    kit.finishedObject = Finished(work, "Finished kit", look.kit);
    slot.minRequiredPercent = kRequiredShare;
}

} // namespace

bool AddLiftedWork(Object& building, const BuildingProject& project, const ConstructionTask& step, int queue) {
    const std::string_view name = step.taskName;
    if (dynamic_cast<const ConstructionDeliveryTask*>(&step)) {
        if (name == "HaulDirt") return false;
        AddDelivery(building, project, step, queue);
        return true;
    }
    const ProjectLook* look = models::projects::FindLook(project.templateName);
    if (!look) return false;
    if (name == "WoodenWalls" && !look->woodenWalls.empty()) AddWoodenWalls(building, project, step, queue, *look);
    else if (name == "BrickWalls" && !look->storeys.empty()) AddBrickWalls(building, project, step, queue, *look);
    else if (name == "Roof" && look->roof) AddRoof(building, project, step, queue, *look);
    else if ((name.ends_with("Kit") || name == "LayPipes") && !look->kit.empty()) AddKit(building, step, queue, *look);
    else return false;
    return true;
}

void RegisterProjectModels() {
    for (const std::string_view name : models::projects::ProjectNames())
        Resources::AddTemplate(std::string(BuildingProject::kModelFolder).append(name),
                               [name](Object& root) {
                                   const MeshPtr& finished = models::projects::LookOf(name).finished;
                                   root.Add<MeshRenderer>(finished);
                                   root.Add<LotGarden>().project = std::string(name);
                                   screens::MarkViewingPoint(root, finished->bounds());
                               });
}

} // namespace bw::buildings
