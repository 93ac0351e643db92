/*
 * Gives machines and loads their sounds: each function adds an AudioSource or two to the object or
 * a child of it, picks the mixer group, then adds the component that is handed those sources and
 * returned for further tuning. Engines, alarms and hydraulics go to EngineOutput; knocks, pours
 * and clanks go to WorldOutput, which the cab's snapshot cuts harder. The clips are either shared
 * ones or, for a pour, the caller's.
 */
#include "content/sounds/machine_audio.h"
#include "content/sounds/mixers.h"
#include "content/sounds/sounds.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/machine_sounds.h"
#include "game/services/audio/tool_audio.h"
#include "game/vehicles/driving/impact_feedback.h"
#include "game/vehicles/sound/vehicle_sound.h"

namespace bw::sounds {
namespace {

constexpr float kEngineLoudestWithin = 15; ///< Metres.
constexpr float kAlarmVolume = 0.6f;
constexpr float kKnockLoudestWithin = 10; ///< Metres.
// Shared by pours and set-down clanks, so a change here moves both.
constexpr float kWorkLoudestWithin = 6;   ///< Metres.
constexpr float kClankVolume = 0.4f;
// For loads alone: AddImpactFeedback leaves the component's own speeds as they are.
constexpr float kSetDownLeastSpeed = 0.25f, kSetDownFullSpeed = 2.5f; ///< m/s.

} // namespace

VehicleSound& AddMachineSounds(Object& vehicle, EngineVoice voice) {
    Object& engineBay = vehicle.Child("Engine Sound");
    EngineSound& engine = EngineSound::AddTo(engineBay, MachineSounds::EngineIdle(voice.firingHertz),
                                             MachineSounds::EngineLabour(voice.firingHertz));
    // Idle and labour get the same output and distance, so that they carry equally far and are
    // dulled alike in the cab.
    for (const Ref<AudioSource>& loop : {engine.idle, engine.labour}) {
        loop->output = EngineOutput();
        loop->minDistance = kEngineLoudestWithin;
    }
    VehicleSound& sound = vehicle.Add<VehicleSound>();
    sound.engine = engine;
    // Without an alarm no child is made, and the reference in VehicleSound keeps its default.
    if (voice.reversingAlarm) {
        AudioSource& alarm = vehicle.Child("Reversing Alarm").Add<AudioSource>();
        alarm.clip = MachineSounds::ReversingBeep();
        alarm.loop = true;
        alarm.volume = kAlarmVolume;
        alarm.output = EngineOutput();
        sound.reversingAlarm = alarm;
    }
    return sound;
}

ImpactFeedback& AddImpactFeedback(Object& vehicle) {
    AudioSource& knock = vehicle.Child("Knock").Add<AudioSource>();
    knock.clip = Impact();
    knock.output = WorldOutput();
    knock.minDistance = kKnockLoudestWithin;
    ImpactFeedback& feedback = vehicle.Add<ImpactFeedback>();
    feedback.knock = knock;
    return feedback;
}

// The source sits on the part itself, whose transform is the one watched. The one loop fills
// either the rotation or the translation slot, by `motion`; the other slot is left alone.
ToolAudio& AddHydraulicSound(Object& part, Motion motion) {
    AudioSource& loop = part.Add<AudioSource>();
    loop.clip = MachineSounds::Hydraulics();
    loop.loop = true;
    loop.output = EngineOutput();
    ToolAudio& tool = part.Add<ToolAudio>();
    tool.processedTransform = part.transform();
    (motion == Motion::Turning ? tool.rotationSource : tool.translationSource) = loop;
    return tool;
}

// `held` is kept by the component and called later, so whatever it captures by reference must live
// as long as the part does.
FlowAudio& AddPourSound(Object& part, Pour pour, std::function<float()> held) {
    Object& at = part.Child("Pour Sound");
    AudioSource& loop = at.Add<AudioSource>();
    // Takes only the clip out of `pour`; its pitch, flow and volume are still read below.
    loop.clip = std::move(pour.sound);
    loop.loop = true;
    loop.pitch = pour.pitch;
    loop.output = WorldOutput();
    loop.minDistance = kWorkLoudestWithin;
    FlowAudio& flow = at.Add<FlowAudio>();
    flow.source = loop;
    flow.flow = pour.flow;
    flow.volume = pour.volume;
    flow.held = std::move(held);
    return flow;
}

ImpactFeedback& AddSetDownSound(Object& load) {
    AudioSource& clank = load.Child("Clank").Add<AudioSource>();
    clank.clip = MetalClank();
    clank.output = WorldOutput();
    clank.volume = kClankVolume;
    clank.minDistance = kWorkLoudestWithin;
    ImpactFeedback& feedback = load.Add<ImpactFeedback>();
    feedback.knock = clank;
    // Set down by a hook or forks: slowly, yet heard. A load settling as it rests is not.
    feedback.leastSpeed = kSetDownLeastSpeed;
    feedback.fullSpeed = kSetDownFullSpeed;
    return feedback;
}

} // namespace bw::sounds
