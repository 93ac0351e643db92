#pragma once

#include "driver/operator/carrier_way.h"
#include "driver/operator/driving.h" // HeldUp, which the crane's callers use with it

#include <vector>

namespace bw {
class OnMapArea;
class Vehicle;
} // namespace bw

// The mobile crane's carrier on the keys, as a driver handles a long truck that cannot turn on the spot: along the
// roads to a site, and on the site along a planned way, forwards and backwards.
namespace bw::driver {

class Operator;

/// Its shape for planning a way, with the point that it brings to a place so far behind its middle.
CarrierShape ShapeOf(const Vehicle& carrier, float axisBehind);

/// Through the points with the wheels steered towards the next, slowly through bends and at the end, and stops.
void DriveCarrierThrough(Operator& op, Vehicle& carrier, const std::vector<Vec3>& points);

/// From wherever it stands, out of its bay and the place that it stands in, along the roads to the road in front of
/// the site and on to its `gate`.
void DriveCarrierToSite(Operator& op, Vehicle& carrier, const OnMapArea& site, Vec3 gate);

/// A leg as it was driven.
struct Driven {
    Leg leg;
    bool arrived = false; ///< At its end; else something held it up.
};

/// Along a planned leg, forwards or backwards, steering as the plan did, and stops at its end or where something holds
/// it up.
Driven DriveLeg(Operator& op, Vehicle& carrier, const Leg& planned);

/// The legs that leave the way that it came in, from the last, until only `keep` of them are left: back along a leg
/// that it drove forwards, and forwards along one that it backed.
std::vector<Leg> WayBack(const std::vector<Leg>& way, std::size_t keep = 0);

} // namespace bw::driver
