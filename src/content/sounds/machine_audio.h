#pragma once

namespace bw {
class ImpactFeedback;
class Object;
class ToolAudio;
class VehicleSound;
} // namespace bw

namespace bw::sounds {

/// How a machine's engine sounds.
struct EngineVoice {
    float firingHertz = 30;     ///< At tick-over: lower is bigger and slower.
    bool reversingAlarm = true; ///< Site machines beep as they back; cars do not.
};

/// Gives a vehicle its engine and, perhaps, its reversing alarm, played as its controller drives it.
VehicleSound& AddMachineSounds(Object& vehicle, EngineVoice voice);

/// Lets a vehicle knock when it hits something hard, and shake its driver's controller.
ImpactFeedback& AddImpactFeedback(Object& vehicle);

/// How a part driven by hydraulics moves.
enum class Motion { Turning, Sliding };

/// Gives a moving part the whine of the hydraulics that move it, heard only while it moves.
ToolAudio& AddHydraulicSound(Object& part, Motion motion);

} // namespace bw::sounds
