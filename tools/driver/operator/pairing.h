#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace bw::driver {

/// Metres that a piece is carried to a slot, by slot and then by piece; none where the slot does not take the piece.
using Carries = std::vector<std::vector<std::optional<float>>>;

/// Which piece goes to each slot, each piece to one slot at most and of each kind no more than `most` of that kind: as
/// many slots as can have one, and of those pairings the one whose longest carry is the shortest, and then whose
/// carries together are. The crane reaches both ends of a carry from one stand only while they lie near enough
/// together: slots paired in turn with the pieces found first may leave the last slots with pieces that lie across the
/// building from them, out of its reach from anywhere. `first`, a piece that is on the hook already, is paired wherever
/// a slot takes it.
std::vector<std::optional<std::size_t>> PairShortest(const Carries& carries, const std::vector<std::size_t>& kindOf,
                                                     std::vector<int> most, std::optional<std::size_t> first = {});

} // namespace bw::driver
