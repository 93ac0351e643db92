#pragma once

#include "engine/core/containers.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw {

/// The arithmetic and the saved form of a vehicle's bulk cargo, apart from the vehicle itself.
namespace CargoLoad {

/// The weights that set a loaded vehicle's mass.
struct Weights {
    float startMass = 0;         ///< Kilograms, empty.
    float maxTemplateWeight = 0; ///< Kilograms that a full load adds.
    float maxCargoWeight = 0;    ///< The load's weight at which the vehicle counts as full.
    float cargoWeightMultiplier = 1;
};

/// Kilograms with `cargo` units of `unitWeight` each on board.
float Mass(const Weights& weights, float cargo, float unitWeight);
/// Grip falls from `empty` to `full` as the vehicle fills, and stays within `full`..2.
float TireFriction(float empty, float full, float fillShare);

/// Each building's share as "id amount;" entries, in the map's order; numbers with a decimal point in every locale.
std::string FormatLocations(const OrderedMap<int, float>& locations);
/// Skips what does not parse.
OrderedMap<int, float> ParseLocations(std::string_view text);
std::string FormatNumber(float value);
/// Empty for text that is no number.
std::optional<float> ParseNumber(std::string_view text);

} // namespace CargoLoad

} // namespace bw
