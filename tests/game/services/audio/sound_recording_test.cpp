/*
 * Judges the game's sound by its recorded output: peak, loudness, brightness, pitch and jumps
 * between samples, more than by the state of its sources. The fixture puts a listener near the
 * town, builds the audio manager and stops the music, so a test hears what it starts itself. Its
 * Record ticks the game while it records, so whatever a test has set beforehand is heard
 * developing during the take. Silence is mostly tested as a peak of exactly 0, which a sound that
 * is merely faint would fail. The one-shot clips are rendered directly, without a scene.
 */
#include "content/sounds/audio_objects.h"
#include "content/sounds/machine_audio.h"
#include "content/sounds/mixers.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/machine_sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/services/audio/audio_manager.h"
#include "game/services/audio/flow_audio.h"
#include "game/services/audio/tool_audio.h"
#include "game/session/game_settings.h"
#include "game/vehicles/driving/impact_feedback.h"
#include "game/vehicles/driving_fixture.h"
#include "game/vehicles/sound/vehicle_sound.h"
#include "support/recording.h"

namespace bw {
namespace {

constexpr float kTakeSeconds = 0.5f; ///< Of each recording.
constexpr float kFullScale = 0.999f; ///< A recorded sample this loud has clipped.

/// The game's own mixers and manager, and ears a few metres behind the middle of the town.
class SoundRecordingTest : public DrivingTest {
protected:
    SoundRecordingTest() {
        Object::Create("Ears").At(kTown + Vec3{0, 2, -8}).Add<AudioListener>();
        manager = sounds::BuildAudioManager(Scenes::Active());
        music = manager->object().Find("Music")->Get<AudioSource>();
        music->Stop(); // Each test plays only what it listens to.
        Tick();
    }

    // The game moves on only through this callback. A test that must change something on every
    // tick calls the recorder itself with a callback of its own.
    Recording Record(float seconds = kTakeSeconds) {
        return recorder.Record(seconds, [this] { Tick(); });
    }

    /// A sound of the world, playing where the ears can hear it.
    AudioSource& WorldSound(AudioClipPtr clip) {
        // One metre up, while the ears are two metres up and eight behind, so about 8.1 metres
        // from them.
        AudioSource& source = Object::Create("Sound").At(kTown + Vec3{0, 1, 0}).Add<AudioSource>();
        source.clip = std::move(clip);
        source.loop = true;
        // Goes through the world's mixer output, so that entering a vehicle can muffle it.
        source.output = sounds::WorldOutput();
        source.Play();
        return source;
    }

    Ref<AudioManager> manager;
    Ref<AudioSource> music;
    Recorder recorder;
};

TEST_F(SoundRecordingTest, AnEnginesPitchFollowsItsLoad) {
    Object& truck = Truck();
    VehicleSound& sound = sounds::AddMachineSounds(truck, {.firingHertz = 30});
    Tick();
    // This has to come before Drive, since taking the machine over is what switches its sound on.
    EXPECT_EQ(Record().Peak(), 0) << "a parked machine is switched off";

    Drive(truck);
    Wait(1);
    const Recording idle = Record();
    EXPECT_GT(idle.Loudness(), 0.005f);

    Send("SteerY", 1);
    Wait(0.6f);
    // Guards the premise of the test: at speed, the revs could have risen without any load.
    EXPECT_LT(SpeedOf(truck), 4) << "still slow, so that the revs come from the load";
    EXPECT_GT(sound.Load(), 0.6f);
    const Recording pulling = Record();
    // Dividing two measured pitches cancels the clip's own base frequency, so the result can be
    // held against the source's pitch factor, provided that the idle take ran at a factor near 1.
    const float rise = pulling.FundamentalHertz(8, 120) / idle.FundamentalHertz(8, 120);
    EXPECT_NEAR(rise, sound.engine->idle->pitch, 0.15f) << "the recording is as high as the engine's pitch";
    EXPECT_GT(rise, 1.3f);
    EXPECT_GT(pulling.Loudness(), 1.3f * idle.Loudness());

    Send("SteerY", 0);
    Wait(2);
    EXPECT_LT(sound.Load(), 0.2f);
    // Asks that at least a fifth of the rise is gone: had the pitch risen to 1.5, it must now be
    // below 1.4.
    EXPECT_LT(sound.engine->idle->pitch, 1 + 0.8f * (rise - 1)) << "as the load goes, so do the revs";
}

TEST_F(SoundRecordingTest, AMachineBeepsWhileItBacks) {
    Object& truck = Truck();
    VehicleSound& sound = sounds::AddMachineSounds(truck, {});
    Drive(truck);
    Send("SteerY", -1);
    Wait(1);
    EXPECT_TRUE(sound.reversingAlarm->isPlaying());
    Send("SteerY", 0);
    Wait(0.1f);
    Send("SteerY", 1);
    // The truck may still be rolling backwards when the stick goes forward, so the alarm gets up
    // to five seconds to stop instead of being checked at once.
    EXPECT_TRUE(WaitUntil([&] { return !sound.reversingAlarm->isPlaying(); }, 5));
    Leave(truck);
    Tick();
    EXPECT_EQ(Record().Peak(), 0);
}

TEST_F(SoundRecordingTest, HydraulicsSoundOnlyWhileTheyMove) {
    Object& arm = Object::Create("Arm").At(kTown + Vec3{0, 2, 0});
    sounds::AddHydraulicSound(arm, sounds::Motion::Turning);
    // Turns the arm by one tick's share of the speed, so half a second at 20 degrees per second
    // makes 10 degrees.
    const auto slew = [&arm](float degreesPerSecond) {
        return [&arm, degreesPerSecond] { arm.transform().Rotate(kUp, degreesPerSecond * Time::kTick); };
    };
    EXPECT_EQ(recorder.Record(1, [&] { Tick(); }).Peak(), 0) << "standing";
    recorder.Record(0.5f, slew(20)); // It comes in after a moment.
    // The arm turns before the tick, so that each tick finds it in a new place.
    EXPECT_GT(recorder.Record(kTakeSeconds, [&] { slew(20)(), Tick(); }).Loudness(), 0.01f) << "slewing";
    // This take is thrown away: it gives the sound time to die down before exact silence is asked
    // for.
    recorder.Record(0.3f, [&] { Tick(); });
    EXPECT_EQ(recorder.Record(kTakeSeconds, [&] { Tick(); }).Peak(), 0) << "stopped again";
}

TEST_F(SoundRecordingTest, TheCabMufflesTheOutside) {
    WorldSound(sounds::Dirt());
    const Recording outside = Record();
    AudioManager::EnterVehicle();
    // Waits out the mixer's transition, or the take would mix the muffled sound with the open one.
    Wait(manager->snapshotTransTime);
    const Recording inside = Record();
    EXPECT_LT(inside.Loudness(), outside.Loudness() / 2);
    // Brightness falls with volume too, so it is divided by loudness first. Halving every sample
    // would halve both and leave the ratio as it was; only a loss of treble brings it down.
    EXPECT_LT(inside.Brightness() / inside.Loudness(), 0.7f * outside.Brightness() / outside.Loudness())
        << "dull as well as quiet";

    AudioManager::ExitVehicle();
    Wait(manager->snapshotTransTime);
    EXPECT_NEAR(Record().Loudness(), outside.Loudness(), outside.Loudness() * 0.2f);
}

TEST_F(SoundRecordingTest, VolumeNoughtIsSilent) {
    WorldSound(sounds::Concrete());
    // Nobody drives the truck here, so its sound is switched on by hand to have an engine among
    // the sounds to be silenced.
    sounds::AddMachineSounds(Truck(), {}).controller->isActive = true;
    music->Play();
    GameSettings& settings = GameSettings::Instance();
    settings.SetSoundValue(0);
    settings.SetMusicValue(0);
    // Starts a button sound at each tick, so that the interface is tested for silence along with
    // the world and the music.
    EXPECT_EQ(recorder.Record(kTakeSeconds, [] { AudioManager::PlayButtonSound(), void(); }).Peak(), 0);

    // The sound volume stays at nought, so what is heard now can only be the music.
    settings.SetMusicValue(0.001f);
    EXPECT_GT(Record().Peak(), 0) << "the quietest step above nought is heard";
}

TEST_F(SoundRecordingTest, ABusySiteDoesNotClip) {
    // A machine pulling hard beside a pour and falling dirt, with the town about and the tune playing.
    Object& truck = Truck();
    sounds::AddMachineSounds(truck, {});
    Drive(truck);
    // Backwards rather than forwards, so that the reversing alarm joins in.
    Send("SteerY", -1);
    WorldSound(sounds::Dirt());
    WorldSound(sounds::Concrete());
    AudioSource& town = WorldSound(sounds::TownAmbience());
    town.spatial = false;
    music->Play();
    AudioManager::PlayButtonSound();
    const Recording busy = Record(2);
    EXPECT_LT(busy.Peak(), kFullScale);
    // Without a lower bound, a nearly silent take would pass the clipping check.
    EXPECT_GT(busy.Loudness(), 0.05f);
}

TEST_F(SoundRecordingTest, APourIsHeardOnlyWhileItRunsTheWayItListensFor) {
    float held = 10;
    Object& bucket = Object::Create("Bucket").At(kTown + Vec3{0, 1, 0});
    sounds::AddPourSound(bucket, {.sound = sounds::Dirt()}, [&held] { return held; });
    // This sound gets the amount with its sign turned and listens for inflow. When the bucket
    // empties from 10 to 8, its value rises from -10 to -8, so both sounds run while pouring;
    // filling is an outflow to this one and an inflow to the other, so neither does.
    sounds::AddPourSound(bucket, {.sound = sounds::Concrete(), .flow = FlowAudio::Flow::In}, [&held] { return -held; });
    const auto flowing = [&](float perSecond) {
        return [&held, perSecond, this] { held += perSecond * Time::kTick, Tick(); };
    };
    struct Phase {
        const char* name;
        float perSecond;
        bool heard;
    };
    // The phases share one bucket, and their order matters: "standing again" shows that a pour
    // stops, which needs a pour just before it. Each phase lasts 1.1 seconds, so filling adds
    // about 4.4 and pouring takes the same away. The trickle does move the amount, but too slowly
    // to count as a pour.
    const Phase phases[] = {{"standing full", 0, false},
                            {"filling, heard by neither", 4, false},
                            {"pouring", -4, true},
                            {"standing again", 0, false},
                            {"a trickle", -0.001f, false}};
    for (const Phase& phase : phases) {
        recorder.Record(0.6f, flowing(phase.perSecond)); // Past the fade and the pause of a pour.
        const Recording heard = recorder.Record(kTakeSeconds, flowing(phase.perSecond));
        if (phase.heard) EXPECT_GT(heard.Loudness(), 0.005f) << phase.name;
        else EXPECT_EQ(heard.Peak(), 0) << phase.name;
    }
}

TEST_F(SoundRecordingTest, APourFadesInAndOutWhereCuttingItWouldClick) {
    float held = 10;
    Object& bucket = Object::Create("Bucket").At(kTown + Vec3{0, 1, 0});
    FlowAudio& pour = sounds::AddPourSound(bucket, {.sound = sounds::Dirt()}, [&held] { return held; });
    pour.volume = 1; // Loud, so that a cut would stand out.
    // A pour of half a second between two silences, with the ears on the bucket.
    const auto take = [&] {
        // The count starts anew with each take. Ticks 31 to 60 lower the amount by 0.1 each, 3 in
        // all, so two takes go from 10 to 7 to 4 and the bucket never runs empty.
        int ticks = 0;
        return recorder.Record(1.5f, [&] {
            ++ticks;
            if (ticks > 30 && ticks <= 60) held -= 0.1f;
            Tick();
        });
    };
    // The largest step where the sound begins or ends, against the steps of its loud middle.
    const auto edgeJump = [](const Recording& heard) {
        // A fiftieth of a second of samples.
        constexpr std::size_t kAround = AudioOutput::kRecordingRate / 50;
        const std::vector<float>& samples = heard.samples;
        std::size_t first = 0, last = samples.size();
        while (first < last && samples[first] == 0) ++first;
        while (last > first && samples[last - 1] == 0) --last;
        // The part between the first and the last sample that is not zero. Silence left at its
        // ends would add many jumps of zero and make the sound seem smoother than it is.
        const Recording middle{{samples.begin() + std::ptrdiff_t(first), samples.begin() + std::ptrdiff_t(last)}};
        const float edge =
            std::max(heard.LargestJump(first, first + kAround), heard.LargestJump(last - kAround, last + 1));
        // A ratio, so that volume does not matter: near 1, the edges are no rougher than the sound
        // itself.
        return edge / middle.RareJump();
    };
    const Recording faded = take();
    // A silent take would have no edges to measure, so there must be something to hear first.
    EXPECT_GT(faded.Loudness(), 0.01f);
    EXPECT_LT(edgeJump(faded), 1.5f);

    // The counter-test: the same limit has to be broken once the fade is gone, or passing it above
    // would prove nothing.
    pour.fadeSeconds = 0; // As a plain start and stop would.
    EXPECT_GT(edgeJump(take()), 1.5f) << "the measure hears a cut";
}

TEST_F(SoundRecordingTest, ALoadClanksAsItIsSetDownAndNotAsItRests) {
    // The box is 0.6 high, so with its middle at 0.8 its underside starts 0.5 above the ground.
    Object& load = Object::Create("Pallet").At(kTown + Vec3{0, 0.8f, 0});
    load.Add<BoxCollider>(Vec3{1.2f, 0.6f, 1.2f});
    load.Add<Rigidbody>(500);
    sounds::AddSetDownSound(load);
    const Recording landing = Record(1);
    EXPECT_GT(landing.Peak(), 0.01f) << "it dropped half a metre";
    EXPECT_LT(landing.Peak(), kFullScale);
    // Lets the load settle, so that the last take holds no late bounce.
    Wait(1);
    EXPECT_EQ(Record(1).Peak(), 0) << "lying still";
}

/// Every sound that is played in a loop.
const std::pair<std::string_view, AudioClipPtr (*)()> kLoops[] = {
    {"dirt", sounds::Dirt},
    {"concrete", sounds::Concrete},
    {"town", sounds::TownAmbience},
    {"countryside", sounds::CountrysideAmbience},
    {"forest", sounds::ForestAmbience},
    {"river", sounds::RiverAmbience},
    {"tune", sounds::Tune},
    {"hydraulics", MachineSounds::Hydraulics},
    {"engine", [] { return MachineSounds::EngineLabour(30); }},
    {"alarm", [] { return MachineSounds::ReversingBeep(); }},
};

TEST_F(SoundRecordingTest, RecordedLoopsComeRoundWithoutAClick) {
    // Samples either side of the seam: more than a tick, as a voice may begin anywhere within the first.
    constexpr std::size_t kAround = AudioOutput::kRecordingRate / 50;
    for (const auto& [name, make] : kLoops) {
        AudioSource& source = WorldSound(make());
        source.spatial = false;
        const float length = source.clip->length();
        // Runs 0.2 seconds past the clip's length, so that the seam and some of the second round
        // are in the take.
        const Recording heard = Record(length + 0.2f);
        // Otherwise this loop would go on sounding under the next one and hide or fake a click
        // there.
        source.object().DestroyNow();

        // The seam as a sample index: at 48000 samples a second, a clip of 2 seconds would come
        // round at 96000 and be searched 960 samples to either side.
        const auto seam = std::size_t(length * AudioOutput::kRecordingRate);
        EXPECT_LT(heard.LargestJump(seam - kAround, seam + kAround), 1.5f * heard.RareJump()) << name;
        EXPECT_LT(heard.Peak(), kFullScale) << name;
    }
}

TEST(SoundClipsTest, EveryOneShotFitsItsClip) {
    const AudioClipPtr shots[] = {sounds::Impact(),    sounds::MetalClank(), sounds::DogBark(),     sounds::Birdsong(0),
                                  sounds::Birdsong(1), sounds::Birdsong(2),  MachineSounds::Click()};
    for (const AudioClipPtr& shot : shots) {
        // Rendered without mixer or distance, so the limits hold for the clip itself. With a peak
        // of 0.5, the last sample has to be below 0.01.
        const Signal sound = shot->Render();
        EXPECT_LT(sound.Peak(), kFullScale);
        EXPECT_GT(sound.Peak(), 0.1f);
        // Cut off by the clip's end, it would click.
        EXPECT_LT(std::abs(sound.samples.back()), 0.02f * sound.Peak());
    }
    EXPECT_NE(sounds::Birdsong(0), sounds::Birdsong(1));
}

} // namespace
} // namespace bw
