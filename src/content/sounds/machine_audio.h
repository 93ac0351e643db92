#pragma once

#include "engine/audio/audio_clip.h"
#include "game/services/audio/flow_audio.h"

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

/// What a container pours, and how it is heard.
struct Pour {
    AudioClipPtr sound; ///< A loop.
    FlowAudio::Flow flow = FlowAudio::Flow::Out;
    float volume = 0.35f; ///< Work sounds stay under the engines.
    float pitch = 1;
};

/// Lets the part be heard to pour while `held` falls, or to fill while it rises.
FlowAudio& AddPourSound(Object& part, Pour pour, std::function<float()> held);

/// Lets a load clank as it is set down on the ground, a truck's bed or another load.
ImpactFeedback& AddSetDownSound(Object& load);

} // namespace bw::sounds
