/*
 * Builds the small world in which the haul tests run: a session, a ground slab, pallets, products
 * and a truck body with its bed. Machines and pieces are put together on an inactive root, so that
 * their fields can be filled in before they start. The remaining helpers convert between bed and
 * world positions, read back results and send controls through the shared steering event.
 */
#include "haul_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/construction/catalogue/product.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

constexpr Vec3 kChassis{2.5f, 1, 9};   ///< Of a flatbed, below its floor.
constexpr float kCabLength = 2.6f;     ///< Ahead of the floor.
constexpr float kBedWallHeight = 2.5f; ///< Of the bed's trigger, above the floor.

GameController& MakeSession() {
    auto& session = Object::Create("Session").Add<GameController>();
    session.isGUILoaded = true;
    session.isGameLoaded = true;
    // Covers both layers that TruckBody uses, kVehicle for the chassis and kTrailer for the floor.
    session.vehiclesMask = {layers::kVehicle, layers::kTrailer};
    return session;
}

} // namespace

// The comma runs DefineLayers before the session is made. Both must happen here, because a
// reference member has to be bound in the initialiser list.
HaulTest::HaulTest() : session((DefineLayers(), MakeSession())) {
    Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
    // The box is 2 thick and centred 1 below, so its upper face lies at the height of kTown.
    Object::Create("Slab").At(kTown + kDown).OnLayer(layers::kGround).Add<BoxCollider>(Vec3{200, 2, 200});
    // The queue belongs to a single shared instance, so notices left by an earlier test in the
    // same process would spoil the counts from Queued.
    QLNotifications2::Instance().ClearNotifications();
}

DragableObject& HaulTest::Pallet(Vec3 at, Vec3 size, float mass) {
    Object& root = Object::Create("Pallet").At(at).OnLayer(layers::kProduct);
    root.SetActive(false);
    root.Add<Rigidbody>(mass);
    // Raised by half its height, so the object's origin is at the middle of its underside.
    // Positions given to a piece are therefore where it rests.
    root.Child("Load").At({0, size.y / 2, 0}).Add<BoxCollider>(size);
    auto& piece = root.Add<DragableObject>();
    piece.baseAxes = DragableObject::BaseAxes::XZ;
    piece.packingSize = {size.x, size.z};
    root.SetActive(true);
    // Its top corners, where straps are tied.
    for (std::size_t i = 0; i < piece.lineConnectionPoints.size(); ++i)
        piece.lineConnectionPoints[i] = {(i & 1 ? 0.5f : -0.5f) * size.x, i & 4 ? size.y : 0,
                                         (i & 2 ? 0.5f : -0.5f) * size.z};
    return piece;
}

DragableObject& HaulTest::Product(Vec3 at, std::string productName) {
    // The vector owns each product through a pointer, so the address handed to the piece below
    // stays valid when the vector grows. The name is qualified because this method hides the type.
    auto& product = *products.emplace_back(std::make_shared<bw::Product>());
    product.productName = std::move(productName);
    Object& root = Object::Create("Bricks").At(at).OnLayer(layers::kProduct);
    root.SetActive(false);
    root.Add<Rigidbody>(300);
    root.Child("Load").At({0, kPalletSize.y / 2, 0}).Add<BoxCollider>(kPalletSize);
    auto& piece = root.Add<DragableProduct>();
    piece.product = &product;
    piece.baseAxes = DragableObject::BaseAxes::XZ;
    piece.packingSize = {kPalletSize.x, kPalletSize.z};
    root.SetActive(true);
    return piece;
}

// Hands back the root still inactive, with the bed in the second argument. The caller adds its own
// components and must activate the root afterwards.
Object& HaulTest::TruckBody(Vec3 at, CargoContainer*& bed) {
    Object& root = Object::Create("Truck").At(at).OnLayer(layers::kVehicle);
    root.SetActive(false);
    root.Add<Rigidbody>(8000).SetKinematic(true);
    root.Child("Chassis").At({0, kChassis.y / 2, 0}).Add<BoxCollider>(kChassis);
    // Half the chassis less the cab is 4.5 - 2.6 = 1.9. A floor 6 long then runs from there back
    // to -4.1, with its middle at -1.1.
    const float floorFront = kChassis.z / 2 - kCabLength;
    const Vec3 floorMiddle{0, kFloorHeight, floorFront - kFloor.y / 2};
    // A box 0.1 thick lowered by half of that, so that its upper face is exactly at the floor
    // height from which positions in the bed are measured.
    Object& floor = root.Child("Floor").At(floorMiddle + kDown * 0.05f).OnLayer(layers::kTrailer);
    floor.Add<BoxCollider>(Vec3{kFloor.x, 0.1f, kFloor.y});

    // Raised by half its height, so the trigger begins at the floor's surface and reaches 2.5
    // above it.
    Object& bedObject = root.Child("Bed").At(floorMiddle + kUp * (kBedWallHeight / 2));
    bedObject.Add<BoxCollider>(Vec3{kFloor.x, kBedWallHeight, kFloor.y}).SetTrigger(true);
    bed = &bedObject.Add<CargoContainer>();
    bed->cargoTrigger = bedObject.Get<Collider>();
    bed->productsMask = layers::kProduct;
    bed->cargoColliders = {floor.Get<Collider>()};
    // The floor's rear left corner, with its x across to the right and its z forward.
    bed->packingOrigin = root.Child("PackingOrigin").At(floorMiddle - Vec3{kFloor.x / 2, 0, kFloor.y / 2}).transform();
    bed->packingSpace = kFloor;
    bed->temporaryParent = root.Child("HeldColliders").transform();
    for (const float side : {-1.0f, 1.0f})
        bed->lineRenderers.push_back(
            root.Child("Anchor").At(floorMiddle + kRight * (side * kFloor.x / 2)).Add<LineRenderer>());
    return root;
}

// The 2 cm keep a new piece from starting inside the floor; it settles during the wait that
// follows.
Vec3 HaulTest::OnFloor(const CargoContainer& bed, float across, float along) {
    return bed.packingOrigin->TransformPoint({across, 0, along}) + kUp * 0.02f;
}

// The result has x across, y above the floor and z along, from the rear left corner, and does not
// change as the truck drives or turns.
Vec3 HaulTest::InBed(const CargoContainer& bed, const DragableObject& piece) {
    return bed.packingOrigin->InverseTransformPoint(piece.transform().position());
}

// Being kinematic is not enough by itself: a fixed piece must also hang under another object, or
// it would not travel with the truck.
bool HaulTest::IsFixed(const DragableObject& piece) {
    return piece._rigidbody && piece._rigidbody->isKinematic() && piece.object().parent();
}

int HaulTest::Queued(NotificationTypes type) {
    int count = 0;
    for (const auto& record : QLNotifications2::Instance().GetNotifications())
        if (record->notificationType == type) ++count;
    return count;
}

// The event is shared, so the control is sent to no particular machine: whichever ones listen for
// it can respond.
void HaulTest::Press(std::string_view action, float value) { Named::SteeringEvent.Run(std::string(action), value); }

} // namespace bw
