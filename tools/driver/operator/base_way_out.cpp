#include "driver/operator/clear_lot.h"

#include "content/town/layout.h"
#include "driver/operator/carrier_way.h"
#include "driver/operator/crane_driving.h"
#include "driver/operator/operator.h"
#include "engine/core/log.h"
#include "game/vehicles/vehicle.h"

#include <optional>

namespace bw::driver {
namespace {

float Plan(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
Vec3 Flat(Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); }

/// Whether the leg ended where the plan had it, and facing as the plan did: else the rest is planned again.
bool OnPlan(const Leg& leg, const Driven& drove, const Vehicle& vehicle) {
    constexpr float kWellOff = 1.2f, kWellTurned = 12; // Metres, and degrees.
    const Vec3 end = leg.points.back(), before = leg.points[leg.points.size() - 2];
    const Vec3 planned = Flat(leg.reverse ? before - end : end - before);
    return drove.arrived && Plan(end, vehicle.transform().position()) < kWellOff &&
           Angle(planned, Flat(vehicle.transform().forward())) < kWellTurned;
}

} // namespace

void DriveOutOfTheBase(Operator& op, Vehicle& vehicle) {
    // Out through the gate: its middle a little beyond the fence, near the gate's middle, where it faces the road.
    constexpr float kBeyondTheFence = 1, kInTheGate = 3; // Metres.
    constexpr int kMostLooks = 8;
    const town::Place& base = Base();
    CarrierShape shape = ShapeOf(vehicle, 0);
    // The point that it brings out is its front.
    shape.axisBehind = -shape.ahead;
    const auto out = [&](Vec3 front) {
        const Vec3 local = base.ToLocal(front);
        return std::abs(local.x) < kInTheGate && local.z > base.size.y / 2 + kBeyondTheFence + shape.ahead ? 0 : -1;
    };
    const auto front = [&] { return vehicle.transform().TransformPoint({0, 0, shape.ahead}); };
    op.Doing("driving the " + vehicle.object().name + " out of the base");
    for (int look = 0; look < kMostLooks; ++look) {
        if (out(front()) == 0) return;
        const Placing here{vehicle.transform().position(), Flat(vehicle.transform().forward())};
        const std::optional<Way> way = FindWays({{here, 0}}, shape, BaseRoom(vehicle), 1, out).front();
        if (!way) throw CommandError("the " + vehicle.object().name + " finds no way out of the base");
        for (const Leg& leg : way->legs)
            if (const Driven drove = DriveLeg(op, vehicle, leg); !OnPlan(leg, drove, vehicle)) {
                Log::Debug("operator: the {} stands off where its leg ended, and looks for its way out again",
                           vehicle.object().name);
                break;
            }
    }
    if (out(front()) != 0) throw CommandError("the " + vehicle.object().name + " cannot get out of the base");
}

} // namespace bw::driver
