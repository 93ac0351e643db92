#include "game/vehicles/visuals/wheel_models.h"

#include "engine/render/mesh_renderer.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void LOD1Wheel::OnCreate() { rend = Get<MeshRenderer>(); }

void LOD1Wheel::OnFrame() {
    if (LOD0_Wheel && rend && rend->isVisible()) transform().SetPose(LOD0_Wheel->pose());
}

void VehicleWheel::OnFrame() {
    // A paused vehicle is parked; the driven one, and any that the session lets run, steer.
    if (!ctrl || (vehicle && vehicle->isPaused)) return;
    const Quat wanted = Quat::Yaw(-SteerAngle() * ratio);
    transform().SetLocalRotation(Lerp(transform().localRotation(), wanted, Time::Delta() * speed));
}

float VehicleWheel::SteerAngle() const {
    const std::vector<WheelData>& wheels = ctrl->wheelData();
    for (auto data = wheels.rbegin(); data != wheels.rend(); ++data)
        if (data->wheel && data->wheel->steer) return data->steerAngle;
    return 0;
}

} // namespace bw
