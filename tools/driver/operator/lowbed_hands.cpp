#include "driver/operator/lowbed_hands.h"

#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/operator.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "content/town/layout.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"

namespace bw::driver {
namespace {

constexpr float kRampSeconds = 6;  ///< For the ramps to fold all the way, with a margin.
constexpr float kRunUp = 14;       ///< Metres ahead of the kingpin from which the tractor backs straight under it.
constexpr float kPullSpeed = 3;    ///< Metres a second, pulling out of a bay.
constexpr float kLineUp = 6;       ///< Metres behind the ramps' foot from which a machine drives straight up them.
constexpr float kBucketClear = 3;  ///< Metres over the ground: the tucked bucket clears the ramps and the gooseneck.
constexpr float kClimbSeconds = 40;
constexpr float kClearOfRamps = 4; ///< Metres behind the ramps' foot where a machine that backed off stops.

} // namespace

LowbedHands::LowbedHands(Operator& op, SemiTractor& tractor, Trailer& lowbed)
    : op_(op), tractor_(tractor), lowbed_(lowbed) {
    if (!lowbed.connector || !lowbed.connector->checkBoxScript || lowbed.connector->rampColliders.empty())
        throw CommandError("the trailer has no ramps and no lock: it is not a lowbed");
}

TrailerConector& LowbedHands::connector() const { return *lowbed_.connector; }
TrailerCheckBoxes& LowbedHands::lock() const { return *connector().checkBoxScript; }

bool LowbedHands::Coupled() const { return connector().conected && tractor_.conected; }
bool LowbedHands::Locked() const { return lock().isBlocked; }
bool LowbedHands::RampsDown() const { return connector().rampDown; }

Vec3 LowbedHands::Kingpin() const { return connector().transform().position(); }

Vec3 LowbedHands::FifthWheel() const {
    // The slot in the plate that takes the kingpin.
    const Ref<Object> slot = tractor_.object().FindDescendant("KingpinSlot");
    return slot ? slot->transform().position() : tractor_.transform().position();
}

Vec3 LowbedHands::WellMiddle() const {
    return lock().loadCastPoint ? lock().loadCastPoint->position() : lock().transform().position();
}

Vec3 LowbedHands::RampFoot() const {
    constexpr float kHalfRamp = 1.5f; // Metres down the slope from the ramps' middle to their foot, with a margin.
    const Vec3 middle = connector().rampColliders.front()->transform().position();
    return middle - Axis() * kHalfRamp;
}

Vec3 LowbedHands::Axis() const {
    const Vec3 forward = lowbed_.transform().forward();
    return Normalized(Vec3{forward.x, 0, forward.z});
}

Vec3 LowbedHands::OnAxis(float aheadOfKingpin) const { return Kingpin() + Axis() * aheadOfKingpin; }

bool LowbedHands::Couple() {
    op_.Doing("coupling the " + lowbed_.object().name);
    if (Coupled()) return true;
    op_.SwitchTo(tractor_);
    // Onto the lowbed's axis well ahead of it, lying straight along it, and then back under the kingpin.
    const Vec3 runUp = OnAxis(kRunUp), beyond = OnAxis(kRunUp + 12);
    DriveThrough(op_, tractor_, {OnAxis(kRunUp - 6), runUp, beyond});
    const bool backed = BackAlong(op_, tractor_, beyond, OnAxis(-1), [&] { return Coupled(); });
    // Coupling ends the backing at once: the brake stops the pair, and the gear lever goes back into a forward gear.
    BrakeToAStop(op_, tractor_);
    ShiftInto(op_, tractor_, false);
    return backed && Coupled();
}

void LowbedHands::PullAhead(float metres) {
    op_.Doing("pulling the " + lowbed_.object().name + " ahead");
    op_.SwitchTo(tractor_);
    const Vec3 from = tractor_.transform().position();
    const Vec3 ahead = Normalized(Vec3{tractor_.transform().forward().x, 0, tractor_.transform().forward().z});
    DriveAlong(op_, tractor_, from, from + ahead * metres, kPullSpeed);
}

void LowbedHands::SetRampsDown(bool down) {
    op_.Doing(down ? "lowering the ramps" : "raising the ramps");
    op_.SwitchTo(tractor_);
    op_.WaitUntil([&] { return std::abs(tractor_.GetSpeed()) < 0.2f; }, 10);
    for (int press = 0; press < 3 && RampsDown() != down; ++press) {
        op_.hands.Press("E");
        op_.WaitUntil([&] { return RampsDown() == down; }, 2);
    }
    if (RampsDown() != down) throw CommandError(down ? "the ramps would not come down" : "the ramps would not rise");
    const char* resting = down ? "Down" : "Up";
    const Ref<Animator> ramps = connector().trialerRampAnimator;
    op_.WaitUntil([&] { return !ramps || ramps->GetCurrentState().IsName(resting); }, kRampSeconds);
}

void LowbedHands::DriveOn(Excavator& machine) {
    op_.Doing("driving the " + machine.object().name + " up onto the " + lowbed_.object().name);
    op_.SwitchTo(machine);
    const Vec3 lineUp = RampFoot() - Axis() * kLineUp;
    DriveThrough(op_, machine, {lineUp - Axis() * 8, lineUp});
    TurnToFace(op_, machine, WellMiddle(), 2);
    // The bucket hangs low ahead of the tracks: tucked in and lifted, it clears the ramps and the gooseneck.
    ExcavatorHands arm(op_, machine, town::kGroundHeight);
    arm.Work(true);
    arm.ReachTo(0);
    arm.LiftTo(kBucketClear);
    arm.Work(false);
    // Straight up with the pedal held: the tracks brake as soon as it is let go.
    op_.hands.Key("W", true);
    const bool locked = op_.WaitUntil([&] { return Locked(); }, kClimbSeconds);
    op_.hands.Key("W", false);
    if (!locked) throw CommandError("the " + machine.object().name + " did not climb into the well");
}

void LowbedHands::DriveOff(Excavator& machine) {
    op_.Doing("backing the " + machine.object().name + " off the " + lowbed_.object().name);
    if (Locked() || !RampsDown()) throw CommandError("the ramps are up: the machine is still locked in the well");
    op_.SwitchTo(machine);
    const Vec3 clear = RampFoot() - Axis() * kClearOfRamps, axis = Axis();
    const auto behind = [&] { return Dot(machine.transform().position() - clear, axis) < 0; };
    // Straight back with the pedal held, the way it came up.
    op_.hands.Key("S", true);
    const bool off = op_.WaitUntil(behind, kClimbSeconds);
    op_.hands.Key("S", false);
    op_.WaitUntil([&] { return std::abs(machine.GetSpeed()) < 0.1f; }, 5);
    if (!off) throw CommandError("the " + machine.object().name + " did not back off the ramps");
}

void LowbedHands::Uncouple() {
    op_.Doing("uncoupling the " + lowbed_.object().name);
    op_.SwitchTo(tractor_);
    op_.WaitUntil([&] { return std::abs(tractor_.GetSpeed()) < 0.2f; }, 10);
    for (int press = 0; press < 3 && Coupled(); ++press) {
        op_.hands.Press("Q");
        op_.WaitUntil([&] { return !Coupled(); }, 2);
    }
    if (Coupled()) throw CommandError("the lowbed would not uncouple");
}

} // namespace bw::driver
