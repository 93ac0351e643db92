#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioSource;
class EngineSound;
class VehicleController;

/// A machine's engine and reversing alarm, as its controller has it driven. The engine runs while the machine is
/// driven, revs up with its speed and as it pulls, and labours under load; the alarm sounds while it backs.
class VehicleSound : public Component {
public:
    Ref<VehicleController> controller; ///< The one above, when the template leaves it empty.
    Ref<EngineSound> engine;
    Ref<AudioSource> reversingAlarm; ///< None for a machine without one.
    float revsUnderLoad = 0.6f;      ///< Of the top revs, that full load alone raises the engine to.

    /// 0 is running free, 1 pulling as hard as the drive can.
    float Load() const;
    /// 0 is ticking over, 1 the governed top speed.
    float Revs() const;
    bool IsReversing() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetRunning(bool running);
    float DriveShare() const;
};

} // namespace bw
