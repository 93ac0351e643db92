#include "driver/operator/mixer_hands.h"

#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/machines/concrete/chute.h"
#include "game/machines/concrete/concrete_mixer.h"

namespace bw::driver {
namespace {

constexpr std::string_view kFillSwitch = "CementDistributor/Button";
constexpr float kLongestPour = 120; ///< Seconds, of a whole drum.
constexpr float kRunUp = 8;         ///< Metres of straight line before a place, on which the truck lines up.
constexpr float kTurnIn = 8;        ///< Metres before the line's start from which a truck turns onto it.
constexpr float kCreep = 1.5f;      ///< Metres a second, on the line.
constexpr int kMostTries = 5;
constexpr float kMostShift = 4; ///< Of the tolerance, by which a line may lie beside the place's own, against misses.
constexpr float kBackRunUp = 8;    ///< Metres of straight line back to a place, on which the truck lines up.
constexpr float kAtStart = 1.5f;   ///< Metres from the start of a line within which a truck begins on it,
constexpr float kArrival = 0.5f;   ///< and to which it comes when it drives there.
constexpr float kOverrun = 1;      ///< Metres past a place at which a truck that backs over it stops at the latest.
constexpr float kRollOn = 0.1f;    ///< Metres that a truck on its line rolls on once it brakes.
constexpr float kFacing = 8;       ///< Degrees off the line from which a truck comes onto it as it drives.
constexpr float kLongestSwing = 4; ///< Seconds, from one stop to the other.
constexpr float kStraight = 0.5f;  ///< Degrees off the middle at which the chute counts as straight.

} // namespace

Vec3 MixerHands::PourPoint() const {
    const Vec3 point = machine_.dropper ? machine_.dropper->transform().position() : machine_.transform().position();
    return {point.x, 0, point.z};
}

Vec2 MixerHands::PourPointInPlan() const {
    const Vec3 local = machine_.transform().InverseTransformPoint(
        machine_.dropper ? machine_.dropper->transform().position() : machine_.transform().position());
    return {local.x, local.z};
}

float MixerHands::DrumSize() const { return machine_.maxCargo * machine_.maxFillRatio; }

float MixerHands::Pour(const std::function<bool()>& enough) {
    const float before = machine_.cargo();
    op_.hands.Press("E");
    // A refused pour never starts; a started one runs until the place below is full or the drum is empty.
    const auto over = [&] { return !machine_.unloading && !machine_.isFinishing; };
    const bool ended = op_.WaitUntil([&] { return over() || enough(); }, kLongestPour);
    if (ended && !over()) {
        op_.hands.Press("E");
        op_.WaitUntil(over, kLongestPour);
    }
    return before - machine_.cargo();
}

namespace {

/// The line along which the truck's middle keeps so that its chute comes over a place: the place's own line, beside it
/// by as much as the chute hangs to the side, and shifted against the misses so far by at most `mostShift`. Each try
/// starts again from the place, so that a truck knocked askew cannot walk its lines away from it.
struct ChuteLine {
    Vec2 spot;
    Vec2 heading; ///< Which way the truck faces along the line.
    Vec2 chuteOnTruck;
    float mostShift;
    float shift = 0;

    Vec2 Right() const { return {heading.y, -heading.x}; }
    /// Where the truck's middle stands when the chute is over the place.
    Vec2 Stand() const { return spot - heading * chuteOnTruck.y - Right() * (chuteOnTruck.x + shift); }
    /// How far the chute is to the right of the place.
    float Aside(Vec2 chute) const { return Dot(chute - spot, Right()); }
    void Correct(Vec2 chute) { shift = Clamp(shift + Aside(chute), -mostShift, mostShift); }
};

} // namespace

bool MixerHands::BringChuteOver(const OnMapArea& site, Vec2 spot, Vec2 heading, float tolerance,
                                const std::function<bool()>& over) {
    const Transform& frame = site.transform();
    // Driving forward over a slab, a truck that came in at a slant keeps each new line as far aside as its misses ask.
    ChuteLine line{spot, heading, PourPointInPlan(), kInfinity};
    const auto plan = [&](Vec3 world) {
        const Vec3 local = frame.InverseTransformPoint(world);
        return Vec2{local.x, local.z};
    };
    const auto onGround = [&](Vec2 point) { return frame.TransformPoint({point.x, 0, point.y}); };
    const auto chute = [&] { return plan(PourPoint()); };
    // Where the chute is along the line through the place, and how far to the side.
    const auto along = [&] { return Dot(chute() - spot, heading); };
    const auto aside = [&] { return std::abs(line.Aside(chute())); };
    const Vec2 start = line.Stand() - heading * kRunUp; // Of the truck's middle.
    const Vec3 facing = frame.InverseTransformDirection(machine_.transform().forward());
    const bool onLine = Dot(Vec2{facing.x, facing.z}, heading) > 0.95f && aside() < tolerance;
    if (PlanDistance(machine_, frame.position()) > site.fieldBounds) {
        // Onto the site from its gate, facing into it, and round onto the line.
        DriveOntoSite(op_, machine_, site, {start.x - heading.x * kTurnIn, 0, start.y - heading.y * kTurnIn});
    } else if (!onLine || along() > 0 || along() < -kRunUp - 2) {
        if (Dot(Vec2{facing.x, facing.z}, heading) > 0.95f)
            BackUp(op_, machine_, std::max(0.f, kRunUp + along()), over);
        else {
            // Straight to where the line begins, and round to face along it.
            const Vec3 lineStart = onGround(start - heading * kTurnIn);
            TurnToFace(op_, machine_, lineStart, kFacing);
            DriveThrough(op_, machine_, {lineStart}, 2);
            TurnToFace(op_, machine_, onGround(spot), kFacing);
        }
    }
    for (int attempt = 0; attempt < kMostTries && !over(); ++attempt) {
        const Vec2 stand = line.Stand();
        const Vec2 from = stand + heading * Dot(plan(machine_.transform().position()) - stand, heading);
        DriveAlong(op_, machine_, onGround(from), onGround(stand), kCreep, [&] { return along() >= 0 || over(); });
        if (aside() <= tolerance) return true;
        // The truck came in at a slant: it backs along the next line, a little to the other side, and comes again.
        line.Correct(chute());
        BackUp(op_, machine_, kRunUp + kTurnIn / 2, over);
    }
    return false;
}

bool MixerHands::BackChuteOver(const OnMapArea& site, Vec2 spot, Vec2 out, float tolerance) {
    const Transform& frame = site.transform();
    ChuteLine line{spot, out, PourPointInPlan(), kMostShift * tolerance};
    const auto plan = [&](Vec3 world) {
        const Vec3 local = frame.InverseTransformPoint(world);
        return Vec2{local.x, local.z};
    };
    const auto onGround = [&](Vec2 point) { return frame.TransformPoint({point.x, 0, point.y}); };
    const auto chute = [&] { return plan(PourPoint()); };
    // How far the chute has come past the place, the way that the truck backs.
    const auto past = [&] { return Dot(spot - chute(), out); };
    const auto start = [&] { return line.Stand() + out * kBackRunUp; };
    if (PlanDistance(machine_, frame.position()) > site.fieldBounds) {
        DriveOntoSite(op_, machine_, site, {start().x, 0, start().y});
    } else if (Length(plan(machine_.transform().position()) - start()) > kAtStart) {
        TurnToFace(op_, machine_, onGround(start()), kFacing);
        DriveThrough(op_, machine_, {onGround(start())}, kArrival);
    }
    // Round to face away from the place, and back towards it.
    TurnToFace(op_, machine_, onGround(start() + out * kRunUp), kFacing / 2);
    const auto miss = [&] { return Length(chute() - spot); };
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        // It brakes a little before the place, as it rolls on a little.
        BackAlong(op_, machine_, onGround(start()), onGround(line.Stand() - out * kOverrun),
                  [&] { return past() >= -kRollOn; }, KeptOnTheLine::Pivot);
        Stop();
        // Close by, the chute's swing brings it nearer, as a player swings it rather than back again.
        if (miss() > tolerance / 2 && CanSwingOver(site, spot, tolerance)) SwingChuteTowards(site, spot);
        if (miss() <= tolerance) return true;
        StraightenChute();
        // It draws forward along the next line, a little to the other side, and backs again.
        line.Correct(chute());
        DriveAlong(op_, machine_, onGround(line.Stand()), onGround(start()), kCreep);
    }
    return false;
}

void MixerHands::DrawAway(float metres) {
    const Vec3 at = machine_.transform().position(), ahead = machine_.transform().forward();
    DriveAlong(op_, machine_, at, at + ahead * metres, kCreep);
}

void MixerHands::Stop() {
    BrakeToAStop(op_, machine_);
    ShiftInto(op_, machine_, false);
}

void MixerHands::WorkMode(bool working) {
    for (int tries = 0; machine_.isWorking != working && tries < 4; ++tries) {
        op_.hands.Press("Space");
        op_.WaitUntil([&] { return machine_.isWorking == working; }, 2);
    }
    if (machine_.isWorking != working) throw CommandError("the mixer does not change its mode");
}

void MixerHands::Swing(float sign, const std::function<bool()>& enough) {
    const ChuteControl& chute = *machine_.chuteControl;
    // The left key turns the chute's base the positive way.
    const auto atStop = [&] {
        return sign > 0 ? chute.currentRotation >= chute.maxRotation - kStraight
                        : chute.currentRotation <= chute.minRotation + kStraight;
    };
    if (atStop() || enough()) return;
    op_.hands.Keys("Right", "Left", sign);
    op_.WaitUntil([&] { return enough() || atStop(); }, kLongestSwing);
    op_.hands.Keys("Right", "Left", 0);
}

bool MixerHands::CanSwingOver(const OnMapArea& site, Vec2 spot, float tolerance) const {
    const Ref<ChuteControl> chute = machine_.chuteControl;
    if (!chute) return false;
    // The pour point goes round the chute's base: the place must lie near that arc, within the swing left to each side.
    const Vec3 base = chute->transform().position(), point = PourPoint();
    const Vec3 place = site.transform().TransformPoint({spot.x, 0, spot.y});
    const Vec2 now{point.x - base.x, point.z - base.z}, wanted{place.x - base.x, place.z - base.z};
    if (std::abs(Length(wanted) - Length(now)) > tolerance) return false;
    const float turn = std::abs(Atan2Deg(Cross(now, wanted), Dot(now, wanted)));
    return turn <= chute->maxRotation - chute->minRotation;
}

float MixerHands::SwingChuteTowards(const OnMapArea& site, Vec2 spot) {
    if (!machine_.chuteControl) return kInfinity;
    const Transform& frame = site.transform();
    const auto miss = [&] {
        const Vec3 local = frame.InverseTransformPoint(PourPoint());
        return Length(Vec2{local.x, local.z} - spot);
    };
    WorkMode(true);
    // The pour point turns round the chute's base: the swing that takes it nearer is the one to hold, until it passes
    // the place and begins to go away again.
    const float before = miss();
    float nearest = before;
    const auto passed = [&] {
        const float now = miss();
        nearest = std::min(nearest, now);
        return now > nearest + 0.02f;
    };
    Swing(1, passed);
    if (miss() > before) {
        nearest = miss();
        Swing(-1, passed);
    }
    op_.Wait(0.2f);
    return miss();
}

void MixerHands::StraightenChute() {
    if (const Ref<ChuteControl> chute = machine_.chuteControl; chute && machine_.isWorking) {
        const float sign = chute->currentRotation > 0 ? -1.f : 1.f;
        Swing(sign, [&] { return std::abs(chute->currentRotation) <= kStraight || sign * chute->currentRotation > 0; });
    }
    WorkMode(false);
}

void MixerHands::FillInBay() {
    op_.Doing("filling the mixer at the plant");
    if (!op_.WaitUntil([] { return Hands::CanTap(kFillSwitch); }, 10))
        throw CommandError("the plant's fill switch does not show in its bay");
    op_.hands.Tap(kFillSwitch);
    // The plant pours a thousand litres a second, and switches itself off once the drum or the stock is full.
    float last = -1;
    op_.WaitUntil(
        [&] {
            const bool still = machine_.cargo() == last;
            last = machine_.cargo();
            return still;
        },
        30);
    op_.Wait(0.5f);
}

ConcreteMixer& TakeMixerFor(Operator& op, Building& building) {
    constexpr std::string_view kCategory = "Concrete Mixer";
    auto* mixer =
        dynamic_cast<ConcreteMixer*>(&Operator::VehicleOfCategory(kCategory, Operator::LevelFor(building, kCategory)));
    if (!mixer) throw CommandError("the company's concrete mixer pours nothing");
    op.SwitchTo(*mixer);
    return *mixer;
}

} // namespace bw::driver
