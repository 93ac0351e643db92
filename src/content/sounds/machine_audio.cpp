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

} // namespace

VehicleSound& AddMachineSounds(Object& vehicle, EngineVoice voice) {
    Object& engineBay = vehicle.Child("Engine Sound");
    EngineSound& engine = EngineSound::AddTo(engineBay, MachineSounds::EngineIdle(voice.firingHertz),
                                             MachineSounds::EngineLabour(voice.firingHertz));
    for (const Ref<AudioSource>& loop : {engine.idle, engine.labour}) {
        loop->output = EngineOutput();
        loop->minDistance = kEngineLoudestWithin;
    }
    VehicleSound& sound = vehicle.Add<VehicleSound>();
    sound.engine = engine;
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

} // namespace bw::sounds
