#pragma once

#include "driver/driver.h"
#include "game/construction/catalogue/vehicle_object.h"

#include <functional>

namespace bw {
class Building;
class BuildingGround;
class Transform;
class UINotifications;
class UIPurchaseConfirm;
class Vehicle;
class VertexSet;
} // namespace bw

namespace bw::driver {

/// A scripted player. It may read anything in the world, but it acts only through its hands.
///
/// Its procedures are plain loops around `Tick`, which fails with a `CommandError` once the time is up. Each kind of
/// step has a small procedure of its own, listed in steps.cpp.
class Operator {
public:
    using VehicleLevel = VehicleObject::VehicleLevel;

    Hands& hands;

    Operator(Driver& driver, float seconds);
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;
    ~Operator();

    /// Plays the tracked site's current step until it has been paid.
    void PlayStep();

    /// One tick, after closing any tutorial page or popup that is in the way.
    void Tick();
    void Wait(float seconds);
    /// False when `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kInfinity);
    /// Says what it is at, for the log and for the message if the time runs out.
    void Doing(std::string activity);

    /// Ends the play with a `CommandError` at the first tick at which it holds, as a player who stops at a moment.
    std::function<bool()> stopWhen;
    /// Called after every tick, for whoever watches the operator at work.
    std::function<void()> eachTick;

    /// Which way the key D turns each vehicle that has been tried, by its path: +1 to the right, -1 to the left.
    OrderedMap<std::string, float> steering;
    /// The tutorial's pages that it has read and closed, in order.
    std::vector<int> pagesRead;
    /// Called with each page that it reads, before it closes it.
    std::function<void(int page)> onPage;
    /// Called when a project's summary shows, before it closes it.
    std::function<void()> onSummary;

    /// By the key for the next vehicle.
    void SwitchTo(Vehicle& vehicle);
    /// The company's vehicle of that category ("Excavator") and at least that level: the driven one if it fits, else
    /// the first.
    static Vehicle& VehicleOfCategory(std::string_view category, VehicleLevel least = VehicleLevel::LOW);
    /// What the step asks for of that category: the least level among its required vehicles, else among its
    /// optional ones, else the lowest.
    static VehicleLevel LevelFor(const Building& building, std::string_view category);
    /// Whether the step cannot be done without a vehicle of that category.
    static bool Requires(const Building& building, std::string_view category);

private:
    void CloseWhatIsInTheWay();
    /// A project's summary covers the HUD's controls and takes the keys, so a player closes it before going on.
    void CloseTheSummary();

    Driver& driver_;
    double deadline_;
    std::string activity_ = "starting";
    Ref<UINotifications> summary_;
    Ref<UIPurchaseConfirm> notice_;
};

/// Works one step of a building until it ends.
using StepPlayer = void (*)(Operator& op, Building& building);
/// By the class of the step's task. Null when the operator cannot play that kind.
StepPlayer PlayerOfKind(std::string_view kind);
/// Answers whether the building has left the step that is current at the call: paid, skipped or ended.
std::function<bool()> StepOver(const Building& building);

// Each in its own file.

/// Drives the excavator to the pit, digs the hole and heaps the dirt beside it; from behind the hole too, when the arm
/// cannot dig its far half from the front.
StepPlayer DigPlayer();
/// Lifts the elements of a kit or of wooden walls into their ghosts by crane.
StepPlayer SnappingPlayer();
/// The same for one building's hole in a pit that several share.
StepPlayer SharedPitDigPlayer();
/// Digs the `marked` vertices of the pit out, standing in front of them along `frame`'s z, until the step ends.
void DigHole(Operator& op, Building& building, BuildingGround& pit, const VertexSet& marked, const Transform& frame);
/// Drives every vehicle off the site.
StepPlayer CleanupPlayer();
/// Changes the excavator's bucket for the breaker and breaks up the old slab, stand by stand.
StepPlayer BreakingPlayer();
/// Drives the roller over the rolling square in lanes until the ground is firm.
StepPlayer RollingPlayer();
/// Fetches concrete from the plant in the mixer and pours the slab down its chute, in lanes, where it is still grey.
StepPlayer SlabPlayer();
/// Fetches concrete in the mixer and pours each pillar down its chute.
StepPlayer PillarsPlayer();
/// Sets the pump up beside the slab and pours it through the hose, fed by the mixer, where it is still grey.
StepPlayer PumpedSlabPlayer();
/// The same for floors, which their forms show filling.
StepPlayer PumpedFloorsPlayer();
/// Brings the products that the zone still needs, as delivery.h describes.
StepPlayer DeliveryPlayer();
/// Lifts the pallets of brick walls and of roofs from where they were delivered onto their slots by crane.
StepPlayer PalletsPlayer();
/// Loads the pit's heaps into the dump truck with the excavator and tips them at the dump, until the haul is paid.
StepPlayer HaulPlayer();

} // namespace bw::driver
