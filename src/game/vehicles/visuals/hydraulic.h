#pragma once

#include "engine/scene/component.h"

namespace bw {

/// A hydraulic cylinder that keeps aiming at the point where its rod meets the next arm. It turns only about its
/// parent's x axis, so it stays in the plane in which the arms move.
class Hydraulic : public Component {
public:
    enum class Axis { Up = 0, Forward = 1, Right = 2 };

    Axis dir = Axis::Up; ///< The own axis that stays upwards as it aims.
    Ref<Transform> target;
    Ref<Transform> origin; ///< Whose rest rotation the cylinder starts each aim from, if any.

private:
    void OnCreate() override;
    /// After the frame's machine controls and animators have moved the arms.
    void OnLateFrame() override;
    void KeepToParentPlane();

    Quat startRot;
    std::optional<Vec3> position; ///< Where the target was at the last aim.
};

/// The rod of a hydraulic cylinder: a 1 m rod along +z from its pivot, stretched to reach its target.
class HydraulicArm : public Component {
public:
    Ref<Transform> target;

private:
    void OnLateFrame() override;
};

} // namespace bw
