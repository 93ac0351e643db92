#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::level {

/// Adds the company's base, "MainBase", with a parking spot on each painted bay, and the fleet that a new company
/// owns: the pickup first, since the first vehicle found is the one a new game is driven in, then the flatbed truck
/// at the base, and the first excavator and crane beside the bus station, where the first job is.
void AddStartingFleet(Scene& scene);

} // namespace bw::level
