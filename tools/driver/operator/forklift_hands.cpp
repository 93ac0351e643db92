#include "driver/operator/forklift_hands.h"

#include "content/fleet/wheeled_vehicle.h"
#include "driver/operator/crane_lifting.h" // WorldBounds
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/operator/way_round.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/machines/forklift/fork_trigger.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/loose/dragable_object.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bw::driver {
namespace {

constexpr float kRunUp = 5;          ///< Metres of the line that it drives along before the forks reach the point.
constexpr float kOnTheLine = 2.5f;   ///< Metres from the line's start within which it follows the line.
/// Metres ahead of its front axle along the line that it steers at on the line, and metres a second that it creeps at
/// there: the nearer it looks, the sooner it lies square on the line, and the slower it must go, or it swings from
/// side to side ever wider, as its wheels follow the keys slowly.
constexpr float kLookAhead = 2.5f, kLineSpeed = 0.4f;
constexpr float kTurnRadius = 3.5f;   ///< Metres, of the circle that its front axle turns at full lock.
constexpr float kComeRoundAhead = 4;  ///< Metres ahead along the line that it must be able to come round to.
constexpr float kTravelHeight = 0.3f; ///< Of the forks' underside while it drives with a load.
constexpr float kFreeAbove = 0.2f;   ///< Metres by which a load clears the floor that it is carried over.
constexpr float kInPocket = 0.03f;   ///< Of the forks' underside over a floor, in a load's pocket.
constexpr const char* kTiltBack = "Left";     ///< The mast's keys in the default layout.
constexpr const char* kTiltForward = "Right";
constexpr float kUpright = 0.05f;      ///< Degrees of the mast forward, well short of letting go.
constexpr float kReleaseMargin = 1.5f; ///< Degrees of tilt beyond the angle at which the forks let go.
constexpr float kStalledSeconds = 1.5f; ///< Standing still with the throttle down.
constexpr float kShortOfPlace = 1.0f;   ///< Metres by which the forks may stop short of their place, held off by a truck.
constexpr float kHeldOffSeconds = 4;    ///< Standing still with the throttle down, further short than that.
constexpr float kRollingBack = 0.05f;   ///< Metres a second backwards, beyond a standing machine's rocking.
constexpr float kLegSeconds = 120;
constexpr int kMostTries = 4;   ///< Of game time, for one approach.
constexpr float kToTheEdge = 0.6f; ///< Metres from the forks' middle to their tips.
constexpr float kRunnerPlay = 0.09f; ///< Metres to either side that a pallet's runners leave the forks' middle.

/// Half the piece's depth along the way that the forks go in.
float HalfDepth(const DragableObject& piece, Vec3 along) {
    const Transform& frame = piece.transform();
    return (std::abs(Dot(along, frame.right())) * piece.GetPackingSizeX() +
            std::abs(Dot(along, frame.forward())) * piece.GetPackingSizeY()) /
           2;
}

/// How far the middle of the forks may stray to either side of the piece's middle and still go in. A pallet's runners
/// leave them a few centimetres; the two bearers under a bundle of long goods lie far apart, and leave them much more.
float PocketPlay(const DragableObject& piece, Vec3 along, float forksWidth) {
    constexpr float kMargin = 0.1f; // Metres.
    const Vec3 across{along.z, 0, -along.x};
    std::vector<Ref<BoxCollider>> feet;
    for (const Ref<Collider>& collider : piece.colliders)
        if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) {
            const float y = box->transform().localPosition().y;
            if (!feet.empty() && y < feet.front()->transform().localPosition().y - 0.01f) feet.clear();
            if (feet.empty() || y < feet.front()->transform().localPosition().y + 0.01f) feet.push_back(box);
        }
    if (feet.size() != 2) return kRunnerPlay;
    const float gap = std::abs(Dot(feet[0]->transform().position() - feet[1]->transform().position(), across));
    return std::max(kRunnerPlay, (gap - forksWidth) / 2 - kMargin);
}

} // namespace

Vec3 PocketAxis(const DragableObject& piece) {
    Ref<BoxCollider> foot;
    // A trigger round the piece, which senses what comes near it, carries nothing.
    for (const Ref<Collider>& collider : piece.colliders)
        if (const Ref<BoxCollider> box = collider.As<BoxCollider>(); box && !box->isTrigger())
            if (!foot || box->bounds().min().y < foot->bounds().min().y) foot = box;
    // By the foot's own axes: a piece that lies on its back has its timbers turned upright under it.
    const Transform& frame = foot ? foot->transform() : piece.transform();
    const bool alongZ = !foot || foot->size().z >= foot->size().x;
    return Normalized(ProjectOnPlane(alongZ ? frame.forward() : frame.right(), kUp));
}

ForkliftHands::ForkliftHands(Operator& op, Forklift& machine) : op_(op), machine_(machine) {
    if (!machine.forkTrigger || machine.forkTrigger->forkColliders.empty() || !machine.fork)
        throw CommandError("the forklift has no forks");
    pivotAhead_ = -PivotBehind(machine); // Its fixed axle, ahead of its middle.
    // It steers with its rear wheels: a player finds out which way D turns it by rolling a little.
    const std::string path = machine.object().Path();
    if (const float* known = op.steering.Find(path)) {
        sense_ = *known;
        return;
    }
    const auto yaw = [&] { return Atan2Deg(machine.transform().forward().x, machine.transform().forward().z); };
    const float before = yaw();
    op.hands.Key("D", true);
    HoldUntil("W", [] { return false; }, 0.8f);
    op.hands.Key("D", false);
    const float turned = std::remainder(yaw() - before, 360.0f);
    Stop();
    sense_ = turned < 0 ? -1.0f : 1.0f;
    op.steering[path] = sense_;
}

bool ForkliftHands::Holds(const DragableObject& piece) const {
    return std::ranges::any_of(machine_.forkTrigger->snappedProducts,
                               [&](const Ref<DragableObject>& held) { return held.get() == &piece; });
}

float ForkliftHands::HalfWidth() const {
    const Transform& body = machine_.transform();
    float half = 0;
    for (const Ref<MeshRenderer>& shown : machine_.object().GetAllInChildren<MeshRenderer>())
        if (shown->mesh) {
            const Bounds box = shown->mesh->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{(corner & 1) != 0 ? box.max().x : box.min().x,
                                 (corner & 2) != 0 ? box.max().y : box.min().y,
                                 (corner & 4) != 0 ? box.max().z : box.min().z};
                half = std::max(half, std::abs(body.InverseTransformPoint(shown->transform().TransformPoint(local)).x));
            }
        }
    return half;
}

float ForkliftHands::ForksHeight() const {
    const Ref<Collider> blade = machine_.forkTrigger->forkColliders.front();
    const Ref<BoxCollider> box = blade.As<BoxCollider>();
    const float half = box ? box->size().y / 2 : 0;
    const float ground = machine_.transform().position().y - fleet::kPivotHeight;
    return blade->transform().position().y - half - ground;
}

Vec3 ForkliftHands::Pivot() const {
    const Transform& body = machine_.transform();
    return body.position() + body.forward() * pivotAhead_;
}

Vec3 ForkliftHands::ForksMiddle() const { return machine_.forkTrigger->transform().position(); }

float ForkliftHands::ForksWidth() const {
    const RefList<Collider>& blades = machine_.forkTrigger->forkColliders;
    const Ref<BoxCollider> blade = blades.front().As<BoxCollider>();
    const float thickness = blade ? blade->size().x : 0;
    if (blades.size() < 2) return thickness;
    return std::abs(Dot(blades.front()->transform().position() - blades.back()->transform().position(),
                        machine_.transform().right())) +
           thickness;
}

bool ForkliftHands::HoldUntil(const char* key, const std::function<bool()>& done, float seconds) {
    op_.hands.Key(key, true);
    const bool reached = op_.WaitUntil(done, seconds);
    op_.hands.Key(key, false);
    return reached;
}

void ForkliftHands::ForksTo(float height) {
    // A fifth of a metre a second; a load or a floor below may stop them sooner on the way down. It stands on the
    // brake meanwhile, as a load high on the forks pulls at it.
    const float seconds = std::abs(height - ForksHeight()) * 6 + 1;
    Gear(false);
    op_.hands.Key("S", true);
    struct Release {
        Operator& op;
        ~Release() { op.hands.Key("S", false); }
    } release{op_};
    if (height > ForksHeight()) {
        HoldUntil("Up", [&] { return ForksHeight() >= height; }, seconds);
        return;
    }
    float last = ForksHeight();
    int still = 0;
    HoldUntil(
        "Down",
        [&] {
            const float now = ForksHeight();
            still = std::abs(now - last) < 1e-4f ? still + 1 : 0;
            last = now;
            return now <= height || still > 10;
        },
        seconds);
}

void ForkliftHands::Gear(bool reverse) { ShiftInto(op_, machine_, reverse); }

void ForkliftHands::Stop() {
    op_.hands.Key("W", false);
    op_.hands.Keys("A", "D", 0);
    const auto still = [&] { return machine_.GetSpeed() < 0.05f; };
    // The pedal brakes only in the forward gear.
    if (machine_.input && machine_.input->reverse) op_.WaitUntil(still, 5);
    else HoldUntil("S", still, 5);
}

void ForkliftHands::CreepTowards(Vec3 point, float speed, float deadZone) {
    if (!BacksRound(point, speed)) Steer(BearingTo(machine_, point), speed, deadZone);
}

bool ForkliftHands::BacksRound(Vec3 point, float speed) {
    // A point well behind, or inside the circle that it turns, it backs round towards, as in a three-point turn.
    const auto inCircleFrom = [&](Vec3 from, float margin) {
        const Vec3 to = point - from, facing = machine_.transform().forward();
        const float bearing = std::remainder(Atan2Deg(to.x, to.z) - Atan2Deg(facing.x, facing.z), 360.0f);
        return std::abs(bearing) > 90 ||
               std::hypot(to.x, to.z) + margin < 2 * kTurnRadius * std::sin(std::abs(bearing) * kDegToRad);
    };
    // It steers with its rear wheels, so its middle slides out sideways in a turn, and a point at the middle of the
    // circle that it turns seems from there to lie well ahead: it would go round and round that point. The middle of
    // its front axle goes where it faces, as a car's rear axle does, and sees the point beside it.
    const auto inCircle = [&](float margin) {
        return inCircleFrom(machine_.transform().position(), margin) || inCircleFrom(Pivot(), margin);
    };
    const bool backing = machine_.input && machine_.input->reverse;
    if (!(backing ? inCircle(-2) : inCircle(0))) return false;
    if (!backing) {
        Stop();
        Gear(true);
    }
    op_.hands.Keys("A", "D", -sense_ * BearingTo(machine_, point), 0);
    op_.hands.Key("W", machine_.GetSpeed() < speed);
    return true;
}

void ForkliftHands::Forwards() {
    if (machine_.input && machine_.input->reverse) {
        Stop();
        Gear(false);
    }
}

void ForkliftHands::Steer(float off, float speed, float deadZone) {
    // Small corrections are taps of the key, as a player feathers the wheel, or it swings from side to side.
    constexpr float kFullTurn = 8; // Degrees off beyond which it holds the key.
    constexpr int kTapTicks = 8;
    Forwards();
    const bool tap = std::abs(off) >= kFullTurn ||
                     float(Time::Frame() % kTapTicks) < float(kTapTicks) * std::abs(off) / kFullTurn;
    op_.hands.Keys("A", "D", tap ? sense_ * off : 0, deadZone);
    op_.hands.Key("W", machine_.GetSpeed() < speed);
}

void ForkliftHands::FollowLine(Vec3 point, Vec3 along, float speed) {
    constexpr float kDeadZone = 0.01f; // Of full lock.
    // It steers by its fixed front axle, which goes where it faces, so that it comes onto the line square to it, and
    // the forks ahead of that axle with it. Steered by its middle, behind the axle, which its rear wheels swing out the
    // other way as it turns, it brought its middle onto the line still turned across it, and the forks came up to the
    // piece beside the line.
    const Vec3 pivot = Pivot();
    const auto ahead = [&](float metres) { return point + along * (Dot(pivot - point, along) + metres); };
    // Turned too far across the line to come onto it ahead, as where it came to the line's start from the side, it
    // backs and fills, as a driver does. Else it steers by the bearing from the axle, as seen from its middle.
    if (BacksRound(ahead(kComeRoundAhead), speed)) return;
    const float off = BearingTo(machine_, machine_.transform().position() + (ahead(kLookAhead) - pivot));
    Forwards();
    // It turns its wheels as far as the arc through the point asks, watching them: they follow the keys slowly and
    // come back to the middle of themselves, so that taps of the key turn them barely at all for a small error, which
    // it would then let stand. It holds the key while they lag behind, and lets go once they are there.
    const float wanted = Clamp(2 * std::sin(off * kDegToRad) * kTurnRadius / kLookAhead, -1, 1);
    const float wheels = sense_ * WheelsTurned(); // To the right, as the turn asks.
    const bool further = std::abs(wanted) > kDeadZone && (wanted > 0 ? wheels < wanted : wheels > wanted);
    op_.hands.Keys("A", "D", further ? sense_ * wanted : 0, 0);
    op_.hands.Key("W", machine_.GetSpeed() < speed);
}

float ForkliftHands::WheelsTurned() const {
    if (!machine_.controller) return 0;
    float sum = 0;
    int count = 0;
    for (const Wheel& wheel : machine_.controller->wheels)
        if (wheel.steer && wheel.wheelCollider) {
            sum += wheel.wheelCollider->steerAngle;
            ++count;
        }
    const float lock = std::max(machine_.controller->maxSteerAngle, 1.0f);
    return count == 0 ? 0 : sum / float(count) / lock;
}

float ForkliftHands::SkewFrom(Vec3 along) const {
    const Vec3 facing = machine_.transform().forward();
    return std::remainder(Atan2Deg(facing.x, facing.z) - Atan2Deg(along.x, along.z), 360.0f);
}

bool ForkliftHands::SquareOnTheLine(Vec3 point, Vec3 along, float sideways) const {
    constexpr float kSquareDegrees = 3;
    const float skew = std::abs(SkewFrom(along));
    const float side = std::abs(Dot(ForksMiddle() - point, Vec3{along.z, 0, -along.x}));
    // Askew, the forks' tips come to a runner though their middle lies between a pallet's runners. The bearers under
    // a bundle lie far apart and leave them room to come in at a slant.
    if (sideways > kRunnerPlay) return side <= sideways;
    return skew <= kSquareDegrees && side + kToTheEdge * std::sin(skew * kDegToRad) <= sideways;
}

void ForkliftHands::ForksOver(Vec3 point, Vec3 along, float sideways, float entry, const std::function<void()>& onLine_,
                              int tries) {
    along = Normalized(ProjectOnPlane(along, kUp));
    Gear(false);
    const Transform& body = machine_.transform();
    const Vec3 start = point - along * RunUp();
    // Already square on the line and short of the point, as after backing straight off a bed, it only creeps in: the
    // way round to the line's start may lead through what lies about.
    constexpr float kSquare = 0.996f, kOnItsLine = 0.3f; // The cosine of 5 degrees, and metres.
    const Vec3 off = ForksMiddle() - point;
    bool onLine = PlanDistance(machine_, start) < kOnTheLine ||
                  (Dot(off, along) < 0 && std::abs(Dot(off, Vec3{along.z, 0, -along.x})) < kOnItsLine &&
                   Dot(body.forward(), along) > kSquare);
    if (onLine && onLine_) onLine_();
    float stalled = 0, progress = -kInfinity;
    bool missed = false, heldOff = false, toStart = false;
    HeldUp towardsStart(machine_);
    // Other pieces may stand in a row beside this one: it first backs away from the row, square to it, and comes to
    // the line's start from there.
    const float back = RunUp();
    const Vec3 clear = body.position() - along * (Dot(body.position() - point, along) + back);
    bool cleared = onLine || Dot(body.position() - point, along) < -back + 1 ||
                   std::abs(Dot(body.position() - point, Vec3{along.z, 0, -along.x})) < 1;
    const bool arrived = op_.WaitUntil(
        [&] {
            const float ahead = Dot(ForksMiddle() - point, along);
            if (onLine && ahead >= -0.02f) return true;
            if (!cleared) {
                cleared = PlanDistance(machine_, clear) < kOnTheLine;
                CreepTowards(clear, 1.5f);
                return false;
            }
            if (!onLine) {
                onLine = PlanDistance(machine_, start) < kOnTheLine;
                // Held against what stands between, as the truck or a stack, it goes round by the way that it sees.
                if (!onLine && towardsStart()) {
                    toStart = true;
                    return true;
                }
                CreepTowards(start, 1.5f);
                if (onLine && onLine_) {
                    Stop();
                    onLine_();
                }
                return false;
            }
            // Pressed against the truck's side with the load over its bed, the forks are as far in as they go.
            // Off the line where the forks go in, or askew to it, it backs out and comes in again.
            if (ahead > -entry && !SquareOnTheLine(point, along, sideways)) {
                missed = true;
                return true;
            }
            // Backing round to come onto the line, it is not held off; nor while it still rolls back after backing
            // off, in the forward gear: the time to come in again to where it stood as it began here counted as held.
            if (ahead > progress + 0.02f || (machine_.input && machine_.input->reverse) ||
                machine_.GetSpeed() < -kRollingBack) {
                progress = ahead;
                stalled = 0;
            }
            stalled += Time::Delta();
            if (stalled > kStalledSeconds && ahead > -kShortOfPlace) return true;
            // Held off well short of its place, as by a load's corner against a truck's headboard, it backs out and
            // comes in again, squared up on the line.
            if (stalled > kHeldOffSeconds) {
                heldOff = true;
                return true;
            }
            // It steers at the least error all along the line, as the forks leave only centimetres: an error let
            // stand farther out is more than the last metres of the line take out.
            FollowLine(point, along, ahead > -1 ? 0.3f : kLineSpeed);
            return false;
        },
        kLegSeconds);
    Stop();
    if (toStart) {
        DriveThrough({start});
        if (onLine_) onLine_();
        ForksOver(point, along, sideways, entry, {}, tries);
        return;
    }
    if (missed) {
        op_.Doing(fmt::format("the forks came {:.0f} cm off the line, {:.1f} degrees askew: the forklift backs out",
                              100 * Dot(ForksMiddle() - point, Vec3{along.z, 0, -along.x}), SkewFrom(along)));
        if (tries == kMostTries) throw CommandError("the forklift kept missing the way in");
        // As far back as the run up to the piece, squared up on the line on the way.
        BackOutAlong(point, along, kRunUp - Dot(body.position() - point, along));
        ForksOver(point, along, sideways, entry, onLine_, tries + 1);
        return;
    }
    if (heldOff)
        op_.Doing(fmt::format("the forks were held off {:.1f} m short of their place, {:.0f} cm off the line and {:.1f} "
                              "degrees askew, against {}",
                              -Dot(ForksMiddle() - point, along),
                              100 * Dot(ForksMiddle() - point, Vec3{along.z, 0, -along.x}), SkewFrom(along),
                              Touching()));
    if (heldOff && tries < kMostTries) {
        BackOutAlong(point, along, back);
        ForksOver(point, along, sideways, entry, onLine_, tries + 1);
        return;
    }
    if (!arrived || heldOff) throw CommandError("the forklift could not bring its forks to their place");
}

std::string ForkliftHands::Touching() const {
    constexpr float kNear = 0.1f; // Metres round its body.
    const Bounds body = WorldBounds(machine_.object());
    std::string names;
    for (const Ref<Collider>& collider : Physics::OverlapBox({body.center, Quat{}}, body.extents + Vec3{kNear, 0, kNear}))
        if (collider && !collider->isTrigger()) {
            // By the path of the part that it meets: a lot's ground, fence and building lie under one root.
            const Object* top = &collider->object();
            while (top->parent()) top = top->parent().get();
            if (top == &machine_.object()) continue;
            const std::string name = collider->object().Path();
            if (names.find(name) == std::string::npos) names += (names.empty() ? "" : ", ") + name;
        }
    return names.empty() ? "nothing" : names;
}

void ForkliftHands::BackOutAlong(Vec3 point, Vec3 along, float metres) {
    float stalled = 0;
    const auto held = [&] {
        stalled = std::abs(machine_.GetSpeed()) < 0.05f ? stalled + Time::Delta() : 0;
        return stalled > kStalledSeconds;
    };
    // From level with where it stands, to so far back along the line: it keeps its fixed front axle on the line.
    const Vec3 level = point + along * Dot(machine_.transform().position() - point, along);
    BackAlong(op_, machine_, level, point - along * metres, held, KeptOnTheLine::Pivot);
    Stop();
    Gear(false);
}

void ForkliftHands::BackOff(float metres) {
    Straight(true, metres);
    Gear(false);
}

void ForkliftHands::Straight(bool reverse, float metres) {
    const Vec3 from = machine_.transform().position();
    Gear(reverse);
    op_.hands.Keys("A", "D", 0);
    op_.WaitUntil(
        [&] {
            op_.hands.Key("W", machine_.GetSpeed() < 1);
            return PlanDistance(machine_, from) >= metres;
        },
        20);
    Stop();
}

std::vector<Bounds> ForkliftHands::StandingAbout(Vec3 to) const {
    constexpr float kNear = 12; // Metres from the way beyond which nothing is looked at.
    const Vec3 from = machine_.transform().position();
    const auto near = [&](const Bounds& box) {
        const Vec3 a = box.ClosestPoint(from), b = box.ClosestPoint(to);
        return std::min(FlatDistance(a, from), FlatDistance(b, to)) < kNear + FlatDistance(from, to);
    };
    std::vector<Bounds> around;
    for (const Ref<Vehicle>& other : FindAll<Vehicle>())
        if (other && other.get() != &machine_)
            if (const Bounds box = WorldBounds(other->object()); near(box)) around.push_back(box);
    for (const Ref<DragableObject>& piece : FindAll<DragableObject>())
        if (piece && !piece->connectedVehicle && !Holds(*piece))
            if (const Bounds box = WorldBounds(piece->object()); near(box)) around.push_back(box);
    return around;
}

float ForkliftHands::RunUp() const {
    // The forks lie on the machine's middle line, so it steers its middle along the line, the forks leading. It comes
    // to the line some way out, so that it has room to straighten up along it.
    const Transform& body = machine_.transform();
    return kRunUp + Dot(ForksMiddle() - body.position(), body.forward()) + 3;
}

void ForkliftHands::GoRoundTo(const DragableObject& piece, Vec3 along) {
    // Straight back off what held it, then by the way round to where `ForksOver` starts its line.
    BackOff(kRunUp);
    DriveThrough({piece.transform().position() - along * RunUp()});
}

ForkliftHands::Leg ForkliftHands::DriveLeg(Vec3 point) {
    constexpr float kPassed = 2;       ///< Metres from a point at which it makes for the next.
    constexpr float kCloser = 0.5f;    ///< Metres nearer the point that count as getting on.
    constexpr float kCircling = 15;    ///< Seconds of game time without getting on, though it moves.
    HeldUp held(machine_);
    float best = PlanDistance(machine_, point), since = Time::Now();
    Leg leg = Leg::Passed;
    op_.WaitUntil(
        [&] {
            const float distance = PlanDistance(machine_, point);
            if (distance < kPassed) return true;
            if (distance < best - kCloser) {
                best = distance;
                since = Time::Now();
            }
            if (held()) leg = Leg::HeldUp;
            else if (Time::Now() - since > kCircling) leg = Leg::Circling;
            else {
                CreepTowards(point, 2);
                return false;
            }
            return true;
        },
        kLegSeconds);
    if (PlanDistance(machine_, point) >= kPassed && leg == Leg::Passed) leg = Leg::Circling;
    return leg;
}

void ForkliftHands::DriveThrough(const std::vector<Vec3>& points, const std::function<bool(Vec3)>& drivable) {
    // Metres that it keeps from what it passes, its middle line from their sides, and that it draws away when held.
    constexpr float kClearance = 2.2f, kBackAway = 3, kRoomToTurn = 4;
    constexpr int kMostLooks = 6;
    Gear(false);
    for (const Vec3 point : points)
        for (int look = 0;; ++look) {
            // It looks at what stands about and takes the shortest way round it, as a driver does; the truck's bed
            // beside it, or a machine that has come since, may still hold it up, or the point lie inside the circle
            // that it turns, so that it goes round and round it. Then it draws away, and looks again.
            std::vector<Vec3> way = WayRound(machine_.transform().position(), point, StandingAbout(point), kClearance,
                                             drivable);
            way.push_back(point);
            Leg leg = Leg::Passed;
            for (const Vec3 corner : way)
                if (leg = DriveLeg(corner); leg != Leg::Passed) break;
            if (leg == Leg::Passed) break;
            if (look == kMostLooks) throw CommandError("the forklift could not get round to where it works");
            const bool backing = machine_.input && machine_.input->reverse;
            Stop();
            if (leg == Leg::HeldUp) {
                // Turned in against the bed, or backed round into it: straight away from it the other way. A machine
                // that moves about there is waited for, until it stands or has gone.
                op_.Doing("the forklift draws away from what holds it up");
                Straight(!backing, kBackAway);
                WaitForWhatMoves(point);
            } else {
                // Too close in to come round to it: back straight out, from where it lies well ahead.
                op_.Doing("the forklift backs out to come round to its point");
                Straight(true, kRoomToTurn);
            }
            Gear(false);
        }
    Stop();
}

void ForkliftHands::WaitForWhatMoves(Vec3 point) {
    constexpr float kNear = 10, kMoving = 0.3f, kMostSeconds = 20; // Metres, metres a second, and seconds.
    const auto moving = [&] {
        return std::ranges::any_of(FindAll<Vehicle>(), [&](const Ref<Vehicle>& other) {
            return other && other.get() != &machine_ && std::abs(other->GetSpeed()) > kMoving &&
                   (PlanDistance(*other, machine_.transform().position()) < kNear ||
                    PlanDistance(*other, point) < kNear);
        });
    };
    if (moving()) op_.WaitUntil([&] { return !moving(); }, kMostSeconds);
}

void ForkliftHands::PickUp(DragableObject& piece, std::optional<float> floorHeight, std::optional<Vec3> wayIn) {
    op_.Doing(fmt::format("lifting the {} with the forklift", piece.object().name));
    Vec3 along = wayIn ? Normalized(ProjectOnPlane(*wayIn, kUp)) : PocketAxis(piece);
    // From the end that it is nearer.
    if (!wayIn && Dot(ForksMiddle() - piece.transform().position(), along) > 0) along = -along;
    // The forks go in between runners or bearers, and are lowered on the way in, clear of whatever the forklift set
    // down last. They must lie on the line only once they come to the piece's edge.
    const float play = PocketPlay(piece, along, ForksWidth());
    const float ground = machine_.transform().position().y - fleet::kPivotHeight;
    // On the ground the forks go all the way down; over a floor, into the pocket just above it.
    const float under = floorHeight ? *floorHeight - ground + kInPocket : 0;
    // A piece that the forks came at askew stays where it is: it backs out straight along the line and goes in again.
    bool otherEnd = false;
    for (int attempt = 0; !Holds(piece); ++attempt) {
        if (attempt == kMostTries) throw CommandError(fmt::format("the forks did not take the {}", piece.object().name));
        if (attempt > 0 && !otherEnd) BackOff(kRunUp);
        try {
            ForksOver(piece.transform().position(), along, play, HalfDepth(piece, along) + kToTheEdge,
                      [&] { ForksTo(under); });
        } catch (const CommandError&) {
            // Held off its way in at one end, as by the truck that stands across it, it goes round to the other end,
            // which the pockets face too; a way in that was given has no other.
            if (wayIn || otherEnd) throw;
            otherEnd = true;
            along = -along;
            op_.Doing(fmt::format("the forklift goes round to the other end of the {}", piece.object().name));
            GoRoundTo(piece, along);
            continue;
        }
        op_.WaitUntil([&] { return Holds(piece); }, 2);
    }
    // A long bundle swings its ends wide as the forklift turns away: it comes out of its row high enough to pass over
    // the others there, and so leaves them lying straight.
    constexpr float kLong = 2.9f, kOverTheRow = 1.0f; // Metres: pipes and steel, not a cabin's timber.
    const bool isLong = std::max(piece.GetPackingSizeX(), piece.GetPackingSizeY()) > kLong;
    ForksTo(std::max(isLong ? kOverTheRow : kTravelHeight, under + kFreeAbove));
    BackOff(2.5f);
}

void ForkliftHands::SetDown(Vec3 place, Vec3 along, float floorHeight) {
    op_.Doing("setting the load down");
    const float ground = machine_.transform().position().y - fleet::kPivotHeight;
    ForksTo(std::max(kTravelHeight, floorHeight - ground + kFreeAbove));
    ForksOver(place, along, kInfinity, 0, {});
    const float release = machine_.forkTrigger->mSnapAngle + kReleaseMargin;
    HoldUntil(kTiltForward, [&] { return machine_.CurrentAngle() >= release; }, 10);
    ForksTo(floorHeight - ground + kInPocket);
    BackOff(2.5f);
    // Back nearly upright, but not past it, or the tips rise and the forks stop above a pallet's pocket.
    HoldUntil(kTiltBack, [&] { return machine_.CurrentAngle() <= kUpright; }, 10);
    ForksTo(kTravelHeight);
}

} // namespace bw::driver
