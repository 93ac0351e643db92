#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class MeshRenderer;
class Rigidbody;

/// Runs an excavator's belts, and its wheels and sprockets, as fast as the chassis moves over the ground.
class ExcavatorTrack : public Component {
public:
    RefList<MeshRenderer> leftTrack, rightTrack; ///< Each belt in a material of its own.
    Ref<Animator> a;                             ///< Turns the wheels and sprockets, if there is one.
    std::string leftTrackAnimatorParameter, rightTrackAnimatorParameter;
    Ref<Rigidbody> r;                  ///< The chassis.
    float trackTilingFactor = 0.0395f; ///< Belt texture for each unit of speed, a second.
    /// What turning, going and sliding add to the belts' speeds. A turn to the right (a positive one) must run the left
    /// belt forwards, so the turning factor is minus half the gauge.
    float trackAngleFactor = 0, trackForwardFactor = 0, trackRightFactor = 0;
    float offsetResetFactor = 1; ///< The belt's pattern repeats after so much texture.
    int framesPerRefresh = 1;

    float leftTrackSpeed = 0, rightTrackSpeed = 0;

private:
    void OnFrame() override;
    void RunBelts(const RefList<MeshRenderer>& belts, float speed) const;
};

} // namespace bw
