#pragma once

#include "game/hud/notifications/notification_types.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/trucks/flatbed.h"
#include "game/session/game_controller.h"
#include "support/engine_test.h"

namespace bw {

class Product;
class Rigidbody;

/// A loaded game on a flat slab in the town, with the hauling machines built as plainly as their parts allow.
///
/// Machines face +z. A flatbed's floor is 2.4 m wide and 6 m long, 1.2 m above the slab, behind its cab.
class HaulTest : public EngineTest {
public:
    static constexpr Vec3 kTown{4300, 55, 2500}; ///< The slab's top.
    static constexpr Vec2 kFloor{2.4f, 6};       ///< Of a flatbed, in metres across and along.
    static constexpr float kFloorHeight = 1.2f;  ///< Above the slab.
    static constexpr Vec3 kPalletSize{1.2f, 1, 1.2f};

protected:
    HaulTest();

    /// A loose piece standing on its underside's middle, with its one collider on a child.
    DragableObject& Pallet(Vec3 at, Vec3 size = kPalletSize, float mass = 300);
    /// The same, sold by a store.
    DragableObject& Product(Vec3 at, std::string productName);
    /// A truck asleep, with everything but its vehicle.
    Object& TruckBody(Vec3 at, CargoContainer*& bed);
    /// A truck of that class with a bed, standing with the middle of its axles at `at`. Its body is kinematic, so
    /// that a test drives it by moving it.
    template <class Truck>
    Truck& MakeTruck(Vec3 at) {
        CargoContainer* bed = nullptr;
        Object& root = TruckBody(at, bed);
        auto& truck = root.Add<Truck>();
        truck.cargoContainer = bed;
        bed->vehicle = truck;
        root.SetActive(true);
        Tick();
        return truck;
    }
    Flatbed& MakeFlatbed(Vec3 at) { return MakeTruck<Flatbed>(at); }
    static CargoContainer& Bed(const Flatbed& truck) { return *truck.cargoContainer; }
    /// Where a piece stands on the bed, `across` and `along` from the floor's rear left corner.
    static Vec3 OnFloor(const CargoContainer& bed, float across, float along);
    /// The piece's place in the bed's own plan.
    static Vec3 InBed(const CargoContainer& bed, const DragableObject& piece);
    /// Whether the piece is strapped down: kinematic, and below the bed.
    static bool IsFixed(const DragableObject& piece);
    /// Each of the game's messages of that type that is still queued.
    static int Queued(NotificationTypes type);
    /// Sends an action as the player's controls do, to every vehicle.
    static void Press(std::string_view action, float value = 1);

    GameController& session;
    std::vector<std::shared_ptr<bw::Product>> products;
};

} // namespace bw
