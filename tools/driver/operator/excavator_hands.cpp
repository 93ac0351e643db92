#include "driver/operator/excavator_hands.h"

#include "driver/operator/operator.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"

namespace bw::driver {
namespace {

constexpr float kTeethDown = 125; ///< Degrees of the bucket's tilt at which it enters the soil.
constexpr float kClear = 2;       ///< Metres of the teeth over the surface, to swing with a load.
constexpr float kMuchBigger = 1.5f; ///< Times the compact machine's size, from which a machine's heaps stand taller.
constexpr float kEmpty = 0.1f;    ///< Units left in a bucket that is empty.
constexpr float kCompactBoom = 2.29f; ///< Metres between the compact machine's boom pins.

} // namespace

float SizeOf(const Excavator& machine) {
    return Distance(machine.mainArm->position(), machine.smallArm->position()) / kCompactBoom;
}

ExcavatorHands::ExcavatorHands(Operator& op, Excavator& machine, float groundHeight)
    : op_(op), machine_(machine), ground_(groundHeight) {}

void ExcavatorHands::Work(bool working) {
    op_.hands.ReleaseAll();
    for (int tries = 0; machine_.isWorking != working && tries < 4; ++tries) {
        op_.hands.Press("Space");
        op_.WaitUntil([&] { return machine_.isWorking == working; }, 2);
    }
    if (machine_.isWorking != working) throw CommandError("the excavator does not change its mode");
    op_.Wait(0.5f);
}

bool ExcavatorHands::HoldUntil(Motion motion, float direction, const std::function<bool()>& done, float seconds) {
    // Past the step, or out of work mode, the work controls are soon gone: a finger would find nothing to hold.
    if (!machine_.isWorking || (stepOver && stepOver())) return false;
    op_.hands.Keys(motion.less, motion.more, direction);
    const bool reached = op_.WaitUntil(done, seconds);
    op_.hands.Keys(motion.less, motion.more, 0);
    return reached;
}

Vec3 ExcavatorHands::Point() const {
    return point_ ? point_->position() : machine_.scoop->endOfScoop->position();
}

float ExcavatorHands::Reach() const {
    const Vec3 ring = machine_.body->position(), teeth = Point();
    return Distance(Vec2{ring.x, ring.z}, Vec2{teeth.x, teeth.z});
}

float ExcavatorHands::TeethHeight() const { return Point().y - ground_; }

bool ExcavatorHands::LowerUntil(const std::function<bool()>& done, float deepest) {
    if (done()) return true;
    HoldUntil(kBoom, 1, [&] { return done() || TeethHeight() < -deepest; }, 4);
    return done();
}

void ExcavatorHands::Plumb() {
    if (!point_) return;
    constexpr float kPlumb = 0.995f; // Of the cosine: within six degrees.
    // Which way the bucket's control tips it depends on how the arm stands: tip one way, and back the other way once
    // that leans it further, until it hangs straight or tips past straight.
    const auto upright = [&] { return Dot(point_->up(), kUp); };
    for (const float way : {1.f, -1.f, 1.f}) {
        float best = upright();
        HoldUntil(
            kBucket, way,
            [&] {
                best = std::max(best, upright());
                return upright() >= kPlumb || upright() < best - 0.01f;
            },
            3);
        if (upright() >= kPlumb) return;
    }
}

void ExcavatorHands::SwingTo(float degrees) {
    const float sign = degrees > machine_.chasisRotation ? 1.0f : -1.0f;
    HoldUntil(kSlew, sign, [&] { return sign * (machine_.chasisRotation - degrees) >= 0; });
    op_.Wait(0.3f); // The body catches up with its target.
}

void ExcavatorHands::ReachTo(float metres) {
    constexpr float kClose = 0.1f;
    if (std::abs(Reach() - metres) < kClose) return;
    const float sign = Reach() < metres ? 1.0f : -1.0f;
    HoldUntil(kArm, sign, [&] { return sign * (Reach() - metres) >= 0; }, 4);
}

void ExcavatorHands::DigOneLoad(float depth) {
    ExcavatorScoop& bucket = *machine_.scoop;
    HoldUntil(kBucket, 1, [&] { return bucket.lastAngle >= kTeethDown; }, 4);
    HoldUntil(kBoom, 1, [&] { return bucket.IsInGround(); }, 4);
    HoldUntil(kBoom, 1, [&] { return TeethHeight() < -depth; }, 3);
    bitAt = Reach();
    HoldUntil(kBucket, -1, [&] { return machine_.angleShovel >= machine_.bucketMaxAngle - 1; }, 6);
    HoldUntil(kBoom, -1, [&] { return !bucket.IsInGround() && TeethHeight() > kClear; }, 6);
}

void ExcavatorHands::DumpOneLoad(float heapAngle) {
    ExcavatorScoop& bucket = *machine_.scoop;
    const float digAngle = machine_.chasisRotation;
    // Drawing the arm in from a far bite lowers the teeth: the bucket would tip into the heaps, which stop it short of
    // pouring. It swings and tips held clear of them, higher for a machine much bigger than the compact one, whose
    // loads heap up as much taller: caught in them, the heavy machine's bucket kept half its load, and spilled it back
    // into the hole as it swung.
    const float size = SizeOf(machine_);
    LiftTo(size < kMuchBigger ? kClear : kClear * size);
    SwingTo(heapAngle);
    HoldUntil(kBucket, 1, [&] { return machine_.angleShovel <= machine_.bucketMinAngle + 1; }, 6);
    // To the last crumb: the site counts the bucket as emptied only then.
    op_.WaitUntil([&] { return bucket.curQuantity() < kEmpty; }, 4);
    HoldUntil(kBucket, -1, [&] { return machine_.angleShovel >= 0; }, 4);
    // A large load heaps up into the tipped bucket, which then counts as in the soil and cannot slew: lift it clear.
    HoldUntil(kBoom, -1, [&] { return !bucket.IsInGround(); }, 6);
    SwingTo(digAngle);
}

void ExcavatorHands::LiftTo(float metres) {
    HoldUntil(kBoom, -1, [&] { return TeethHeight() > metres; }, 6);
}

void ExcavatorHands::HoverAt(float metres) {
    if (TeethHeight() < metres) LiftTo(metres);
    else HoldUntil(kBoom, 1, [&] { return TeethHeight() <= metres; }, 6);
}

void ExcavatorHands::RaiseLevel(Motion motion, float direction) {
    constexpr float kLevel = 15;       // Degrees of the opening off straight up, within which it counts as level.
    constexpr int kStalledTicks = 20; // Without the teeth rising.
    float highest = TeethHeight();
    int stalled = 0;
    HoldUntil(
        motion, direction,
        [&] {
            // Tipping out turns the opening away from the cab: towards level when it leans back over the machine.
            const Vec3 out = machine_.scoop->transform().position() - machine_.body->position();
            const Vec3 opening = machine_.scoop->angleMesureTransform->forward();
            const float turn = machine_.scoop->lastAngle < kLevel ? 0 : Dot(opening, out) < 0 ? 1.0f : -1.0f;
            op_.hands.Keys(kBucket.less, kBucket.more, turn);
            const float now = TeethHeight();
            stalled = now > highest + 1e-3f ? 0 : stalled + 1;
            highest = std::max(highest, now);
            return stalled > kStalledTicks;
        },
        10);
    op_.hands.Keys(kBucket.less, kBucket.more, 0);
}

void ExcavatorHands::LiftHighest() {
    if (!machine_.scoop->angleMesureTransform) throw CommandError("the bucket shows no tilt");
    RaiseLevel(kBoom, -1);
    RaiseLevel(kArm, 1);
}

void ExcavatorHands::Stow() {
    HoldUntil(kBoom, -1, [&] { return TeethHeight() > kClear + 1; }, 4);
    SwingTo(0);
    // Drawn in as far as the compact machine's arm for its size: a heavy machine's arm drawn in to the compact one's
    // reach is curled up under its boom, and folded so for the drive to a pit, its first loads poured beside the truck.
    constexpr float kStowedReach = 3.5f; // Metres from the slewing ring, for the compact machine.
    ReachTo(kStowedReach * SizeOf(machine_));
}

void ExcavatorHands::FoldForDriving() {
    Work(true);
    Stow();
    Work(false);
}

} // namespace bw::driver
