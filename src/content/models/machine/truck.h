#pragma once

#include "content/models/palette.h"
#include "engine/modelling/model.h"

namespace bw::models {

/// A cab-over truck without its body or wheels. The ground is at y = 0 and the truck faces +z.
struct TruckShape {
    float front = 3.6f, rear = -3.6f; ///< z of the bumpers.
    float width = 2.4f;
    float wheelRadius = 0.5f;
    /// z, from the front. The first lies under the cab, 1.2 to 1.4 m behind `front`.
    std::vector<float> axles{2.3f, -1.9f};
    float cabLength = 2;
    float cabHeight = 2.85f; ///< Of the roof, above the ground. At least 1.5 m more than `deck`.
    Color color = palette::kYellow;
    bool withDriver = true; ///< Leave him out to show a `Driver` of one's own at `driverSeat`.

    /// The top of the frame, on which a body sits.
    float deck() const { return wheelRadius * 2 + 0.16f; }
    /// A body may reach forwards to here.
    float bodyFront() const { return front - cabLength - 0.38f; }
    float tyreWidth() const { return wheelRadius * 0.76f; }
    /// Of the right wheel.
    Vec3 hub(int axle) const { return {(width - tyreWidth()) / 2 - 0.02f, wheelRadius, axles.at(axle)}; }
    Vec3 driverSeat() const { return {-width * 0.23f, cabHeight - 1.18f, front - 1.15f}; }
    // Of the right-hand lamps, for a `LampGlow`.
    Vec3 headlamp() const { return {width / 2 - 0.36f, wheelRadius + 0.26f, front}; }
    Vec3 tailLamps() const { return {width / 2 - 0.3f, deck() - 0.32f, rear}; }
};

/// Where a truck's body takes its load, as its lowest and highest corners in the truck's frame.
struct LoadSpace {
    Vec3 low, high;
};

/// With bumper, grille, lamps, mirrors, steps, seats and driver.
void AddTruckCab(Model& m, const TruckShape& truck);
/// Rails, axles, mudguards, tank, exhaust and rear bumper.
void AddTruckFrame(Model& m, const TruckShape& truck);
/// Both.
void AddTruck(Model& m, const TruckShape& truck);

/// A whole three-axle timber truck in one mesh, with repaintable cab, that stands about as scenery.
MeshPtr ParkedTimberTruck();

} // namespace bw::models
