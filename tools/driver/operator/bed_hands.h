#pragma once

#include "engine/core/geometry.h"

namespace bw {
class CargoContainer;
class Vehicle;
} // namespace bw

namespace bw::driver {

class Operator;

/// Works the bed of a flatbed truck or a pickup by its control, as a player does on the keys of the default layout.
class BedHands {
public:
    BedHands(Operator& op, Vehicle& truck);

    bool IsOpen() const;
    /// Opens or closes the bed, and waits until its panels have moved.
    void SetOpen(bool open);

    CargoContainer& bed() const { return bed_; }
    /// The floor's height in the world.
    float FloorHeight() const;
    /// A place on the floor, by the shares of its width and length from the corner with the least x and z.
    Vec3 OnFloor(float across, float along) const;

private:
    Operator& op_;
    Vehicle& truck_;
    CargoContainer& bed_;
};

} // namespace bw::driver
