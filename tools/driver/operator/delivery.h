#pragma once

namespace bw {
class ProductDeliveryTask;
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

} // namespace bw::driver
