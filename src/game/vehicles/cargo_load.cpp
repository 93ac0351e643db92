/*
 * Works out the mass and grip of a loaded vehicle and turns cargo figures into saved text and
 * back. The functions keep no state, and both number readers share one strict parser, so malformed
 * text gives no value instead of half of one.
 */
#include "game/vehicles/cargo_load.h"

#include "engine/core/math.h"

#include <charconv>
#include <fmt/format.h>

namespace bw::CargoLoad {

namespace {

constexpr float kMostGrip = 2;

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" is refused although 12 was read.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

float Mass(const Weights& weights, float cargo, float unitWeight) {
    const float loadShare = DivideOrZero(cargo * unitWeight, weights.maxCargoWeight);
    // Start 5000, template weight 8000, multiplier 1 and a load of 2000 out of 10000 give 5000 +
    // 8000 * 0.2 = 6600. A maximum of zero adds nothing.
    return weights.startMass + weights.cargoWeightMultiplier * weights.maxTemplateWeight * loadShare;
}

float TireFriction(float empty, float full, float fillShare) {
    // From 1 empty to 0.65 full, a half load gives 0.825.
    return Clamp(empty + (full - empty) * fillShare, full, kMostGrip);
}

std::string FormatNumber(float value) {
    // The shortest text that reads back as the same float, never with a locale's decimal comma.
    return fmt::format("{}", value);
}

std::optional<float> ParseNumber(std::string_view text) { return Parse<float>(text); }

std::string FormatLocations(const OrderedMap<int, float>& locations) {
    std::string text;
    for (const auto& [building, amount] : locations) text += fmt::format("{} {};", building, FormatNumber(amount));
    return text;
}

OrderedMap<int, float> ParseLocations(std::string_view text) {
    OrderedMap<int, float> locations;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view entry = text.substr(0, end);
        // The last entry may lack its semicolon; the limit keeps the cut from running past the
        // end.
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t space = entry.find(' ');
        if (entry.size() <= 1 || space == std::string_view::npos) continue;
        const std::optional<int> building = Parse<int>(entry.substr(0, space));
        const std::optional<float> amount = Parse<float>(entry.substr(space + 1));
        // A building that appears twice keeps its later amount.
        if (building && amount) locations[*building] = *amount;
    }
    return locations;
}

} // namespace bw::CargoLoad
