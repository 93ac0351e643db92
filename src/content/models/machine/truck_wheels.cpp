#include "content/models/machine/truck_wheels.h"

#include "content/models/machine/wheels.h"
#include "engine/core/containers.h"
#include "engine/render/mesh_renderer.h"

#include <fmt/core.h>

namespace bw::models {

std::string TruckWheelName(int axle, bool left) { return fmt::format("Wheel{}{}", axle + 1, left ? "Left" : "Right"); }

void AddTruckWheels(Object& root, const TruckShape& truck) {
    // A truck's tyre is as wide as a share of its height, so one mesh, scaled to each truck's wheels, serves the
    // whole fleet: all of them are drawn at once.
    const TruckShape sized;
    const MeshPtr wheel = Wheel(sized.wheelRadius, sized.tyreWidth());
    const Vec3 scale = kOne * (truck.wheelRadius / sized.wheelRadius);
    for (int axle = 0; axle < Count(truck.axles); ++axle) {
        const Vec3 hub = truck.hub(axle);
        for (const bool left : {true, false})
            root.Child(TruckWheelName(axle, left))
                .At(left ? hub.WithX(-hub.x) : hub)
                .Scaled(scale)
                .Add<MeshRenderer>(wheel);
    }
}

} // namespace bw::models
