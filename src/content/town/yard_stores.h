#pragma once

#include "engine/core/vector.h"

#include <span>
#include <string_view>

namespace bw {
class Object;
}

namespace bw::town {

/// Metres down the middle of a yard, along its z, that no spot of a store's row lies within: a truck drives in along
/// it and stops beyond the row, and the forklift works on either side of it.
inline constexpr float kYardLane = 9;

/// How a yard's store lies in its place, in the place's own frame: a row of spots along x for bought pieces, and
/// beside them room for a contract's supplies.
struct StoreYard {
    std::string_view store; ///< Of the catalogue's stores.
    Vec3 firstSpot;
    int spots = 0;
    int bundleSpots = 0; ///< Of `spots`, at the row's far end, for pieces on bearers, where a store sells both kinds.
    int contractSpots = 0;
    Vec3 borders; ///< The yard's trigger, centred on the place at the ground.
    std::string_view rental; ///< The catalogue's vehicle that the yard lends, if any.
    Vec3 rentalAt;           ///< Where it waits, facing along the place's +z.
};

/// The store's yard on a place: its `Place`, spots for every piece that the store sells, contract spots, and the
/// borders that mark what lies in the yard, with the forklift that the yard lends while there is something to load.
void AddStoreYard(Object& place, const StoreYard& yard);
/// The gravel pit's dump, which buys dirt tipped on its heap.
void AddDirtDump(Object& heap);

} // namespace bw::town
