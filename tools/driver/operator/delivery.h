#pragma once

#include "engine/core/geometry.h"
#include "engine/core/containers.h"

namespace bw {
class DragableObject;
class OnMapArea;
class ProductDeliveryTask;
class Vehicle;
} // namespace bw

namespace bw::driver {

class Operator;

// The two ways of bringing a delivery step's products to its zone, for any product and any site. Each buys what the
// zone still needs, and returns once all of it has been set down there.

/// Picks the pieces up at their store's yard with its forklift, carries them on the company's flatbed or pickup
/// along the roads, and opens the bed in the zone.
void DeliverByHand(Operator& op, ProductDeliveryTask& zone);
/// Has the store bring them, through the delivery panel and for its fee.
void DeliverPaid(Operator& op, ProductDeliveryTask& zone);

// The parts of a trip by hand.

/// Buys what the zone lacks, parks the truck at the store's yard, loads as much as the bed takes with the yard's
/// forklift, and closes the bed.
void LoadAtYard(Operator& op, ProductDeliveryTask& zone, Vehicle& truck);
/// Drives the loaded truck out of the yard and along the roads onto the site, and stops with its closed bed over the
/// zone.
void CarryToZone(Operator& op, ProductDeliveryTask& zone, Vehicle& truck);

// Loose pieces that wait at a store's yard for a step that is not a delivery, such as the remote parts of a kit.

/// Whether the piece lies in a store's yard.
bool WaitsAtYard(const DragableObject& piece);
/// How many of the pieces the company's flatbed or pickup takes on one trip.
int PiecesPerTrip(Operator& op, const RefList<DragableObject>& pieces);
/// Forks as many of the pieces as the company's flatbed or pickup takes onto it at their yard, carries them along the
/// roads onto the site to a point in the site's own frame, and opens the bed there, where a crane can lift them off.
void FetchFromYard(Operator& op, const RefList<DragableObject>& pieces, const OnMapArea& site, Vec3 localTarget);

} // namespace bw::driver
