#include "driver/operator/crane_hands.h"

#include "driver/operator/crane_lifting.h"
#include "driver/operator/operator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/crane/crane.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/crane/pull_object.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bw::driver {
namespace {

constexpr float kStill = 0.15f; ///< Metres a second under which the hook and its load count as hanging still.

float Wrapped(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

} // namespace

CraneHands::CraneHands(Operator& op, Crane& machine) : op_(op), machine_(machine) {}

bool CraneHands::HoldUntil(Motion motion, float direction, const std::function<bool()>& done, float seconds) {
    op_.hands.Keys(motion.less, motion.more, direction);
    const bool reached = op_.WaitUntil(done, seconds);
    op_.hands.Keys(motion.less, motion.more, 0);
    return reached;
}

Vec3 CraneHands::SlewingAxis() const { return machine_.towerRigidbody->transform().position(); }
Vec3 CraneHands::Hook() const { return machine_.hooksRigidbody->transform().position(); }
Vec3 CraneHands::Anchor() const { return machine_.craneHookJoint->transform().position(); }
float CraneHands::Reach() const { return FlatDistance(SlewingAxis(), Anchor()); }

float CraneHands::LeastReach() const { return machine_.isStationary ? 3 : 5; }
float CraneHands::MostReach() const { return machine_.isStationary ? 40 : 14.5f; }

float CraneHands::HeadHeightAt(float reach) const {
    if (machine_.isStationary || !machine_.boom) return Anchor().y;
    // The boom turns about its foot; its length is what it is now, with the rest of the telescope out.
    const Vec3 axis = SlewingAxis(), foot = machine_.boom->position(), head = Anchor();
    const Vec3 along = Normalized(Vec3{head.x - axis.x, 0, head.z - axis.z});
    const float footOut = Dot(foot - axis, along);
    const Ref<CranesArm> section = machine_.currentArm;
    const float travel = section && section->upperLimit && section->lowerLimit
                             ? Distance(section->lowerLimit->localPosition(), section->upperLimit->localPosition())
                             : 0;
    const float length = Distance(foot, head) + (1 - TelescopeShare()) * travel;
    const float out = reach - footOut;
    if (std::abs(out) >= length) return -kInfinity;
    return foot.y + std::sqrt(length * length - out * out);
}

float CraneHands::Bearing(Vec3 point) const {
    const Vec3 axis = SlewingAxis();
    return Atan2Deg(point.x - axis.x, point.z - axis.z);
}

void CraneHands::SetLegs(int group, bool out) {
    // The legs' keys: front out and in, rear out and in. Each group answers only once the one before it stands.
    static constexpr const char* kKeys[2][2] = {{"2", "1"}, {"4", "3"}};
    const std::vector<Crane::AnimationPhase>& legs = machine_.animationsList[std::size_t(group)].phases;
    const auto there = [&, out] {
        return std::ranges::all_of(legs, [out](const Crane::AnimationPhase& leg) {
            return out ? leg.currentPercent >= 1 && leg.targetPercent == 1 : leg.currentPercent <= 0 && leg.targetPercent == 0;
        });
    };
    const char* key = kKeys[group][out ? 1 : 0];
    for (int tries = 0; !there() && tries < 3; ++tries) {
        op_.hands.Key(key, true);
        op_.WaitUntil(there, 6);
        op_.hands.Key(key, false);
        op_.Wait(0.2f);
    }
    if (!there()) throw CommandError(fmt::format("the crane's outriggers do not go {}", out ? "out" : "in"));
}

void CraneHands::Work(bool working) {
    op_.hands.ReleaseAll();
    if (machine_.isStationary) return;
    const bool ready = working ? machine_.preparedToWork : !machine_.isWorking;
    if (ready) return;
    if (!working) SwingOverTheCab();
    op_.Doing(working ? "setting the crane's outriggers" : "stowing the crane");
    // Into work it goes at once; out of it, the joints go home and the legs come in after.
    const auto asked = [&] { return working ? machine_.isWorking : !machine_.preparedToWork; };
    for (int tries = 0; !asked() && tries < 4; ++tries) {
        op_.hands.Press("Space");
        op_.WaitUntil(asked, 2);
    }
    if (working) {
        SetLegs(0, true);
        SetLegs(1, true);
        if (!machine_.preparedToWork) throw CommandError("the crane does not stand on its outriggers");
        // The boom clears the cab before it runs out.
        HoldUntil(kLuff, 1, [&] { return machine_.currentArmAngle >= 40; }, 8);
        // Half out, so that a load can be reached out as well as in without lowering the boom under it.
        HoldUntil(kTelescope, 1, [&] { return TelescopeShare() >= 0.5f; }, 10);
        return;
    }
    // The boom must be home before the legs take the weight off it.
    op_.WaitUntil([&] { return machine_.currentArmAngle < 0.5f; }, 20);
    op_.Wait(1);
    SetLegs(1, false);
    SetLegs(0, false);
    op_.WaitUntil([&] { return !machine_.isWorking; }, 3);
    if (machine_.pullObj) op_.WaitUntil([&] { return machine_.pullObj->isConencted; }, 25);
    if (machine_.isWorking) throw CommandError("the crane does not leave work");
}

bool CraneHands::StowingMeetsSomething() const {
    constexpr float kLook = 0.25f;   // Seconds of the stow between looks.
    constexpr float kAlong = 0.5f;   // Metres between the points of the boom that are looked at.
    constexpr float kBoomRoom = 0.6f; // Metres from the boom's line to its sides, with room to spare.
    const LayerMask solids{layers::kDefault, layers::kBuilding, layers::kBigObjects, layers::kMediumObjects,
                           layers::kSmallObjects};
    const Vec3 pivot = machine_.boom->position(), head = Anchor();
    const float length = Distance(pivot, head);
    std::vector<Bounds> around;
    for (const Ref<Collider>& solid :
         Physics::OverlapBox({pivot, Quat{}}, Vec3{1, 1, 1} * length, solids, Triggers::Ignore))
        if (solid && !solid->object().IsWithin(machine_.object())) around.push_back(solid->bounds());
    // The joints go home together, each at its share of its speed: the slew the short way round to its rest over the
    // cab, and the boom down by as much as it stands raised over its rest.
    const Vec3 ahead = machine_.transform().forward();
    const float rise = Atan2Deg(head.y - pivot.y, FlatDistance(pivot, head)), bearing = Bearing(head);
    const float turn = Wrapped(Atan2Deg(ahead.x, ahead.z) - bearing), raised = machine_.currentArmAngle;
    const float slewing = machine_.chassisSpeed * machine_.resetSpeed;
    const float luffing = machine_.armXSpeed * machine_.resetSpeed;
    if (slewing <= 0 || luffing <= 0) return false;
    for (float seconds = 0;; seconds += kLook) {
        const float slewed = std::min(std::abs(turn), slewing * seconds), lowered = std::min(raised, luffing * seconds);
        const float towards = (bearing + std::copysign(slewed, turn)) * kDegToRad, up = (rise - lowered) * kDegToRad;
        const Vec3 along{std::sin(towards) * std::cos(up), std::sin(up), std::cos(towards) * std::cos(up)};
        for (float out = 0; out <= length; out += kAlong) {
            const Vec3 point = pivot + along * out;
            const auto meets = [&](const Bounds& box) { return Distance(box.ClosestPoint(point), point) < kBoomRoom; };
            if (std::ranges::any_of(around, meets)) return true;
        }
        if (slewed >= std::abs(turn) && lowered >= raised) return false;
    }
}

void CraneHands::SwingOverTheCab() {
    // Stowed, its joints go home together, the boom coming down as it slews round: from over a piece that it has just
    // set close beside it, such as a mast, it would come down onto the piece, and the stow stops short there. Where
    // stowing would take the boom into something, a driver first swings it round over the cab at its height, so that
    // stowing only lowers it onto its rest.
    // A load still on the hook is let go where it hangs as it stows: swung round, it would come down on the carrier.
    if (machine_.isStationary || !machine_.preparedToWork || !machine_.boom || Loaded()) return;
    constexpr float kOverTheCab = 3; // Degrees of slew off its rest that stowing may swing through.
    const Transform& carrier = machine_.transform();
    const Vec3 ahead{carrier.forward().x, 0, carrier.forward().z};
    const Vec3 overTheCab = SlewingAxis() + Normalized(ahead) * std::max(Reach(), LeastReach());
    if (std::abs(Wrapped(Bearing(overTheCab) - Bearing(Anchor()))) < kOverTheCab || !StowingMeetsSomething()) return;
    op_.Doing("swinging the crane's boom over its cab");
    SlewTowards(overTheCab);
}

void CraneHands::SlewTowards(Vec3 point) {
    constexpr float kLearn = 0.6f; // Seconds of the first slew, by which it sees which way the key turns it.
    if (slewSign_ == 0) {
        const float before = Bearing(Anchor());
        HoldUntil(kSlew, 1, [] { return false; }, kLearn);
        op_.Wait(0.5f);
        slewSign_ = Wrapped(Bearing(Anchor()) - before) >= 0 ? 1.f : -1.f;
    }
    for (int pass = 0; pass < 4; ++pass) {
        const float error = Wrapped(Bearing(point) - Bearing(Anchor()));
        const float tolerance = std::max(0.2f, 0.1f / std::max(1.f, Reach()) * kRadToDeg);
        if (std::abs(error) < tolerance) return;
        // The tower follows its target on a spring: set the target, and let it catch up.
        const float wanted = machine_.currentTowerRotation + slewSign_ * error;
        const float direction = Wrapped(wanted - machine_.currentTowerRotation) > 0 ? 1.f : -1.f;
        HoldUntil(kSlew, direction,
                  [&] { return direction * Wrapped(machine_.currentTowerRotation - wanted) >= 0; },
                  std::abs(error) / 5 + 2);
        op_.WaitUntil([&] { return std::abs(machine_.towerRigidbody->angularVelocity().y) < 0.01f; }, 3);
    }
}

float CraneHands::TelescopeShare() const {
    const Ref<CranesArm> section = machine_.currentArm;
    if (!section || !section->upperLimit || !section->lowerLimit) return 0;
    const float travel = Distance(section->lowerLimit->localPosition(), section->upperLimit->localPosition());
    return travel > 0 ? Distance(section->lowerLimit->localPosition(), section->transform().localPosition()) / travel : 0;
}

void CraneHands::LuffKeepingHeight(float direction, const std::function<bool()>& done) {
    // Lowered, the boom sets the load down on whatever is under it and drops the hook into it; raised, it jerks the
    // load. So it luffs a little at a time, and winds the rope to bring the load back to its height after each.
    const Ref<JointConnector> hook = machine_.connector;
    const DragableObject* load = hook ? hook->curDragableProduct.get() : nullptr;
    const auto height = [&] { return load ? load->transform().position().y : Hook().y; };
    const float keep = height();
    for (int step = 0; step < 60 && !done(); ++step) {
        HoldUntil(kLuff, -direction, done, 0.25f);
        if (height() < keep) HoldUntil(kRope, 1, [&] { return height() >= keep; }, 3);
        else if (height() > keep + 0.3f) HoldUntil(kRope, -1, [&] { return height() <= keep; }, 3);
    }
}

void CraneHands::TelescopeTo(float share) {
    if (machine_.isStationary) return;
    const float direction = TelescopeShare() < share ? 1.f : -1.f;
    HoldUntil(kTelescope, direction, [&] { return direction * (TelescopeShare() - share) >= 0; });
}

bool CraneHands::Loaded() const { return HeldLoad(); }

const DragableObject* CraneHands::HeldLoad() const {
    return machine_.connector ? machine_.connector->curDragableProduct.get() : nullptr;
}

void CraneHands::ReachTo(float metres, float tolerance) {
    const auto until = [&](float direction) { return [&, direction] { return direction * (Reach() - metres) >= 0; }; };
    for (int pass = 0; pass < 3 && std::abs(Reach() - metres) > tolerance; ++pass) {
        const float direction = Reach() < metres ? 1.f : -1.f;
        // A tower crane runs its trolley. A mobile crane luffs its boom, which shortens its reach on the way up; but a
        // boom luffed under a load moves the hook without it, so a load is carried in and out by the telescope, and
        // the boom luffs only when that is not enough, a little at a time.
        if (machine_.isStationary) HoldUntil(kTrolley, direction, until(direction), 20);
        else if (Loaded()) {
            const float end = direction > 0 ? 0.99f : 0.01f;
            HoldUntil(kTelescope, direction, [&] { return until(direction)() || direction * (TelescopeShare() - end) >= 0; });
            if (!until(direction)()) LuffKeepingHeight(direction, until(direction));
        } else HoldUntil(kLuff, -direction, until(direction));
        op_.Wait(0.2f);
    }
}

void CraneHands::MoveOver(Vec3 point, float tolerance) { MoveUntilOver([&] { return Anchor(); }, point, tolerance); }

void CraneHands::MoveUntilOver(const std::function<Vec3()>& seen, Vec3 point, float tolerance) {
    // The rope's end is moved by what is seen of the error, so a load that hangs off the rope's line comes over too.
    for (int pass = 0; pass < 4; ++pass) {
        const Vec3 error = point - seen();
        if (std::hypot(error.x, error.z) <= tolerance) return;
        const Vec3 aim = Anchor() + Vec3{error.x, 0, error.z};
        SlewTowards(aim);
        ReachTo(Clamp(FlatDistance(SlewingAxis(), aim), LeastReach(), MostReach()), tolerance / 2);
        Settle();
    }
}

void CraneHands::HookTo(float height) {
    const float from = machine_.hookMovLowerLimit + 0.05f, to = machine_.hookMovUpperLimit - 0.05f;
    const float direction = Hook().y < height ? 1.f : -1.f;
    HoldUntil(kRope, direction, [&] {
        const float rope = machine_.RopeLength();
        return direction * (Hook().y - height) >= 0 || (direction > 0 ? rope <= from : rope >= to);
    }, 30);
}

bool CraneHands::Take(const DragableObject& load) {
    const Ref<JointConnector> hook = machine_.connector;
    const auto holds = [&] { return hook && hook->curDragableProduct.get() == &load; };
    // The hook takes hold as it comes into reach of the load; come to rest beside it, it lifts off and tries again.
    const float above = Hook().y;
    for (int tries = 0; tries < 3 && !holds(); ++tries) {
        if (tries > 0) {
            // Over its middle, then, as a player tries another place.
            HookTo(above);
            MoveOver(Lerp(load.toConnect ? load.toConnect->transform().position() : load.transform().position(),
                          load.transform().position(), 0.5f * float(tries)));
        }
        LowerUntil(holds, 30);
        op_.Wait(0.3f);
    }
    return holds();
}

void CraneHands::Release() {
    const Ref<JointConnector> hook = machine_.connector;
    for (int tries = 0; hook && hook->curDragableProduct && tries < 3; ++tries) {
        op_.hands.Press("E");
        op_.WaitUntil([&] { return !hook->curDragableProduct; }, 1);
    }
}

void CraneHands::Settle(float seconds) {
    // A swing stands still for a moment at each end: still means still for longer than that.
    constexpr double kStillFor = 1.5;
    const auto moving = [&] {
        const Ref<JointConnector> hook = machine_.connector;
        const DragableObject* load = hook ? hook->curDragableProduct.get() : nullptr;
        const bool loadMoving = load && load->_rigidbody && Length(load->_rigidbody->velocity()) >= kStill;
        return loadMoving || Length(machine_.hooksRigidbody->velocity()) >= kStill;
    };
    double stillSince = Time::PreciseReal();
    op_.WaitUntil([&] {
        if (moving()) stillSince = Time::PreciseReal();
        return Time::PreciseReal() - stillSince >= kStillFor;
    }, seconds);
}

void CraneHands::LiftOff(const DragableObject& load, float clear) {
    constexpr float kTaut = 0.05f;  // Metres of slack left in the slings when the quick winding stops.
    constexpr double kTap = 0.08;   // Seconds of the key: some centimetres of rope.
    constexpr int kMostTaps = 20;
    const Ref<JointConnector> hook = machine_.connector;
    const auto slack = [&] {
        if (!hook || !hook->joint || !hook->connectedPoint) return 0.0f;
        return hook->joint->linearLimit() - Distance(hook->transform().position(), hook->connectedPoint->position());
    };
    RaiseUntil([&] { return slack() < kTaut; }, 10);
    const auto lowest = [&] { return WorldBounds(load.object()).min().y; };
    const float from = lowest();
    for (int tap = 0; tap < kMostTaps && lowest() < from + clear; ++tap) {
        const double until = Time::PreciseReal() + kTap;
        HoldUntil(kRope, 1, [&] { return Time::PreciseReal() >= until; }, 1);
        Settle(3);
    }
}

bool CraneHands::RaiseUntil(const std::function<bool()>& done, float seconds) {
    const float shortest = machine_.hookMovLowerLimit + 0.05f;
    return HoldUntil(kRope, 1, [&] { return done() || machine_.RopeLength() <= shortest; }, seconds) && done();
}

bool CraneHands::LowerUntil(const std::function<bool()>& done, float seconds) {
    float lowest = Hook().y;
    double stuckSince = Time::PreciseReal();
    op_.hands.Keys(kRope.less, kRope.more, -1);
    const bool reached = op_.WaitUntil([&] {
        if (done()) return true;
        // The hook, or what hangs on it, rests on something: it goes no lower.
        if (Hook().y < lowest - 0.05f) {
            lowest = Hook().y;
            stuckSince = Time::PreciseReal();
        }
        return Time::PreciseReal() - stuckSince > 1.5;
    }, seconds);
    op_.hands.Keys(kRope.less, kRope.more, 0);
    return reached && done();
}

} // namespace bw::driver
