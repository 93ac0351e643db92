#include "driver/operator/pump_hands.h"

#include "driver/operator/operator.h"
#include "engine/physics/collider.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/concrete_mixer.h"

#include <array>

namespace bw::driver {
namespace {

constexpr std::array<std::string_view, 4> kSections{"Boom2", "Boom3", "Boom4", "Boom5"};
constexpr std::string_view kPourMount = "PourMount";
constexpr float kLeastBoom2 = 0.45f; ///< Clear of the height below which boom 2 locks the others.
constexpr float kLeastTip = 0.55f;   ///< Past half out, the end hose hangs free.
constexpr float kClose = 0.005f;     ///< Of a control's travel, at which a boom stands where it should.
constexpr float kTowerClose = 0.3f;  ///< Degrees.
constexpr float kNear = 0.35f;       ///< Metres of reach by which a planned pose may miss.
constexpr float kLongestMove = 30;   ///< Seconds: a section's whole travel takes ten.

/// The keys that take one of the pump's controls towards 0 and towards 1, or the tower to a smaller and a larger angle.
struct Motion {
    const char* less;
    const char* more;
};
constexpr Motion kBoom2{"S", "W"}, kMiddle{"Down", "Up"}, kTip{"Left", "Right"}, kTower{"D", "A"};

/// The turn about its hinge of a section whose control stands at `share`: folded at 0, straight on at 1.
Quat Unfolded(float share) { return Quat::Euler(0, 0, 180 * (1 - share)); }

/// Of a point in the plan of a frame about its own up axis, in degrees.
float Azimuth(Vec3 local) { return Atan2Deg(local.x, local.z); }

} // namespace

Vec3 PumpHands::PourPoint() const {
    if (machine_.connectedCementMixer && machine_.connectedCementMixer->dropper)
        return machine_.connectedCementMixer->dropper->transform().position();
    const Ref<Object> mount = machine_.boom6 ? machine_.boom6->object().FindDescendant(kPourMount) : nullptr;
    return mount ? mount->transform().position() : machine_.transform().position();
}

Vec3 PumpHands::TipAt(Booms booms) const {
    // From boom 1 as it stands, each later section on its hinge as the control would turn it.
    Affine frame = machine_.boom1->world();
    const std::array<float, 4> shares{booms.boom2, booms.middle, booms.middle, booms.tip};
    Ref<Transform> section = machine_.boom1;
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        section = section->object().Find(kSections[i])->transform();
        frame = frame * Affine::Of(section->localPosition(), Unfolded(shares[i]));
    }
    return frame.Point(machine_.boom6->localPosition());
}

PumpHands::Booms PumpHands::Now() const {
    return {machine_.tempBoom2Rot, machine_.tempBoom3Rot, machine_.tempBoom5Rot};
}

void PumpHands::Work(bool working) {
    op_.hands.ReleaseAll();
    if (machine_.isWorking != working) op_.hands.Press("Space");
    const auto ready = [&] {
        return working ? machine_.isWorking && machine_.canUse2AxisOnFirstJoy : !machine_.isWorking;
    };
    // Folding the whole boom down takes a while.
    if (!op_.WaitUntil(ready, 60)) throw CommandError("the pump does not change its mode");
    // The outriggers and the hopper finish moving.
    op_.Wait(working ? 1.5f : 3);
}

std::optional<PumpHands::Booms> PumpHands::BoomsToReach(float reach, float lowest, float highest) const {
    const Transform& base = *machine_.tower->parent();
    const Vec3 axis = machine_.tower->localPosition();
    const Booms now = Now();
    std::optional<Booms> best;
    float bestCost = kInfinity;
    // Coarse steps are close enough: the tower's turn and the spread of the concrete make up the rest.
    for (float boom2 = kLeastBoom2; boom2 <= 1; boom2 += 0.02f)
        for (float middle = 0; middle <= 1; middle += 0.02f)
            for (float tip = kLeastTip; tip <= 1; tip += 0.03f) {
                const Booms booms{boom2, middle, tip};
                const Vec3 end = TipAt(booms);
                if (end.y < lowest || end.y > highest) continue;
                const Vec3 local = base.InverseTransformPoint(end) - axis;
                const float miss = std::abs(Length(Vec2{local.x, local.z}) - reach);
                if (miss > kNear) continue;
                // Nearest the booms as they stand, so that moving between places near each other is quick; and low,
                // so that the concrete does not fall far.
                const float cost = miss * 4 + std::abs(boom2 - now.boom2) + std::abs(middle - now.middle) +
                                   std::abs(tip - now.tip) + (end.y - lowest) * 0.05f;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = booms;
                }
            }
    return best;
}

float PumpHands::TowerAngleFor(Vec3 point, Booms booms) const {
    const Transform& base = *machine_.tower->parent();
    const Vec3 axis = machine_.tower->localPosition();
    const float standing = DeltaAngle(0, machine_.tower->localEuler().y);
    const float turn = DeltaAngle(Azimuth(base.InverseTransformPoint(TipAt(booms)) - axis),
                                  Azimuth(base.InverseTransformPoint(point) - axis));
    return DeltaAngle(0, standing + turn);
}

void PumpHands::MoveTo(Booms booms, float towerAngle) {
    struct Axis {
        Motion keys;
        std::function<float()> error; ///< Positive while the larger key is wanted.
        float close;
        bool done = false;
    };
    std::array<Axis, 4> axes{
        Axis{kBoom2, [&] { return booms.boom2 - machine_.tempBoom2Rot; }, kClose},
        Axis{kMiddle, [&] { return booms.middle - machine_.tempBoom3Rot; }, kClose},
        Axis{kTip, [&] { return booms.tip - machine_.tempBoom5Rot; }, kClose},
        Axis{kTower, [&] { return DeltaAngle(machine_.currentTowerRotation, towerAngle); }, kTowerClose},
    };
    // Each key is held until its control passes where it should stand.
    std::array<float, 4> sense{};
    for (std::size_t i = 0; i < axes.size(); ++i) sense[i] = axes[i].error() > 0 ? 1.f : -1.f;
    op_.WaitUntil(
        [&] {
            bool all = true;
            for (std::size_t i = 0; i < axes.size(); ++i) {
                Axis& axis = axes[i];
                if (!axis.done && (std::abs(axis.error()) <= axis.close || sense[i] * axis.error() < 0)) {
                    axis.done = true;
                    op_.hands.Keys(axis.keys.less, axis.keys.more, 0);
                }
                if (!axis.done) op_.hands.Keys(axis.keys.less, axis.keys.more, sense[i]);
                all = all && axis.done;
            }
            return all;
        },
        kLongestMove);
    for (const Axis& axis : axes) op_.hands.Keys(axis.keys.less, axis.keys.more, 0);
}

void PumpHands::WaitForTheHoseToSettle() {
    // The tower follows its target on a spring, and the free hose swings after every move.
    Vec3 last = PourPoint();
    op_.WaitUntil(
        [&] {
            const Vec3 now = PourPoint();
            const bool still = Distance(now, last) < 0.004f;
            last = now;
            return still && std::abs(DeltaAngle(machine_.tower->localEuler().y, machine_.currentTowerRotation)) < 1;
        },
        6);
}

bool PumpHands::HoseOver(Vec3 point, float clearance, float highest) {
    const Transform& base = *machine_.tower->parent();
    const Vec3 local = base.InverseTransformPoint(point) - machine_.tower->localPosition();
    const float hose = machine_.boom6 ? Distance(machine_.boom6->position(), PourPoint()) : 0;
    const std::optional<Booms> booms =
        BoomsToReach(Length(Vec2{local.x, local.z}), point.y + hose + clearance, highest);
    if (!booms) return false;
    // Boom 2 first when the others are still folded, as the pump allows nothing else.
    if (machine_.tempBoom2Rot < CementPomp::kOuterBoomsClear)
        MoveTo({std::max(booms->boom2, kLeastBoom2), 0, 0}, machine_.currentTowerRotation);
    MoveTo(*booms, TowerAngleFor(point, *booms));
    WaitForTheHoseToSettle();
    // The tower's hinge and the hose's swing leave it a little off: a last turn brings it round.
    MoveTo(Now(), TowerAngleFor(point, Now()));
    WaitForTheHoseToSettle();
    return true;
}

void PumpHands::StartPour(const ConcreteMixer& mixer) {
    if (!mixer.unloading) op_.hands.Press("E");
}

void PumpHands::StopPour(const ConcreteMixer& mixer) {
    if (mixer.unloading && !mixer.isFinishing) op_.hands.Press("E");
    op_.WaitUntil([&] { return !mixer.unloading; }, 20);
}

} // namespace bw::driver
