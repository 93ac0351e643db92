#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Freezes the body on its object, with its wheels, and later lets it go on as it was moving.
class RigidbodyPause : public Component {
public:
    bool pause = false; ///< Takes effect with the next physics step.
    std::string key;    ///< A mapped action that toggles `pause`, if there is one.

    void Pause() { pause = true; }
    void Resume() { pause = false; }

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void SetWheelsEnabled(bool enabled) const;

    bool m_pausedState = false;
    Vec3 m_velocity, m_angularVelocity;
};

} // namespace bw
