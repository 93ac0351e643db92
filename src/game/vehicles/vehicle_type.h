#pragma once

#include "engine/core/flags.h"
#include "engine/scene/resources.h"

namespace bw {

/// What a vehicle can do.
enum class VehicleTypeFlags {
    None = 0,
    Digger = 1,
    DumpTruck = 2,
    CementMixer = 4,
    PileDriver = 8,
    Crane = 16,
    CementPomp = 32,
};
constexpr bool IsFlags(VehicleTypeFlags) { return true; }

/// A category of the dealer's catalogue, such as "Excavator". Tasks name the categories that they need.
class VehicleType : public Asset {
public:
    std::string categoryName;
    std::string categoryNameOverride;
    std::string iconAtlasName;
    std::string iconName;
};

} // namespace bw
