#pragma once

namespace bw {
class DragableObject;
class Vehicle;
} // namespace bw

namespace bw::driver {

/// The loose piece lying on the ground that the vehicle's body, moving on as it moves now, would meet within a moment,
/// if any. A heavy carrier shoves such a piece metres aside without being held up by it, and the piece then lies
/// elsewhere than every plan made for it, so a driver stops short and looks for another way. What the body touches
/// already, or moves away from, is not ahead of it; nor is a piece that a machine holds.
const DragableObject* LoosePieceAhead(const Vehicle& vehicle);

} // namespace bw::driver
