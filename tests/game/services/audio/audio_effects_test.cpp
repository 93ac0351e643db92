/*
 * Tests three sound components by reading which clips their audio sources are playing. The
 * collision tests move bodies in and out of a trigger and expect enter, exit, looping or default
 * sounds. The random effect tests count the looks at which a call is heard, with the ambience
 * audible and silenced. The tool tests turn a drum or slide a chute tick by tick and check the
 * loops, their pitch and volume, and the start and stop sounds. Clips are told apart by pointer,
 * and each fixture sets up its sources before a test moves anything.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/services/audio/audio_manager.h"
#include "game/services/audio/collision_triggered_audio.h"
#include "game/services/audio/random_audio_effect.h"
#include "game/services/audio/tool_audio.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kTown{4300, 65, 2500};
constexpr Layer kMachines{8}, kGround{9}, kProps{10};
/// A part's speed is its move over the evaluation time, which the ticks overrun: the 0.1 s is up after 7 ticks.
constexpr float kMeasuredPerReal = 7.0f / 6;

// Every clip holds the same tone, so the tests rely on each call giving a clip of its own. The
// default of 3 s keeps a sound alive through the short waits that follow it.
AudioClipPtr Clip(float seconds = 3) {
    return MakeClip(seconds, [seconds] { return Signal::Tone(seconds, 300).Gain(0.3f); });
}

/// The clips that a source is playing, by their names in `names`.
std::vector<std::string> Playing(const AudioSource& source, const std::map<AudioClipPtr, std::string>& names) {
    std::vector<std::string> playing;
    // A clip missing from the names makes at() throw, so an unexpected sound fails the test.
    for (const AudioSource::Voice& voice : source.voices()) playing.push_back(names.at(voice.clip));
    return playing;
}

// Sets up a trigger box with one looping row, one row for tagged machines and a default sound.
class CollisionAudioTest : public EngineTest {
protected:
    CollisionAudioTest() {
        Object& trigger = Object::Create("Chute").At(kTown);
        trigger.Add<BoxCollider>(Vec3{4, 4, 4}).SetTrigger(true);
        source = trigger.Add<AudioSource>();
        audio = trigger.Add<CollisionTriggeredAudio>();
        // A row gives the layers, the enter sound, the exit sound, whether the enter sound loops,
        // and a tag. The second row wants the tag "Bucket", so a machine tagged "Wheel" falls
        // through to the default.
        audio->layerAudioTriggers = {
            {LayerMask(kGround), rumble, thud, true, ""},
            {LayerMask(kMachines), clank, scrape, false, "Bucket"},
        };
        audio->defaultCollisionSound = knock;
    }

    Object& Visitor(Layer layer, std::string_view tag = "") {
        // The start lies 20 along x, well outside the box, which reaches 2 from its centre.
        Object& visitor = Object::Create("Visitor").At(kTown + Vec3{20, 0, 0}).OnLayer(layer).Tagged(tag);
        // Without gravity the body stays where the test puts it.
        visitor.Add<Rigidbody>(100).useGravity = false;
        visitor.Add<BoxCollider>();
        return visitor;
    }

    void Enter(Object& visitor) {
        visitor.transform().SetPosition(kTown);
        // The tick lets physics notice the new position and report the entry.
        Tick();
    }
    void Leave(Object& visitor) {
        visitor.transform().SetPosition(kTown + Vec3{20, 0, 0});
        Tick();
    }
    std::vector<std::string> Heard() const { return Playing(*source, names); }

    AudioClipPtr rumble = Clip(), thud = Clip(), clank = Clip(), scrape = Clip(), knock = Clip();
    std::map<AudioClipPtr, std::string> names{
        {rumble, "rumble"}, {thud, "thud"}, {clank, "clank"}, {scrape, "scrape"}, {knock, "knock"}};
    Ref<AudioSource> source;
    Ref<CollisionTriggeredAudio> audio;
};

TEST_F(CollisionAudioTest, WhatIsNotListedKnocks) {
    struct Case {
        Layer layer;
        std::string_view tag;
    };
    // The two ways to be unlisted: a layer that no row names, and a listed layer with the wrong
    // tag.
    for (const auto& [layer, tag] : {Case{kProps, ""}, Case{kMachines, "Wheel"}}) {
        Object& visitor = Visitor(layer, tag);
        Enter(visitor);
        EXPECT_THAT(Heard(), ElementsAre("knock")) << "layer " << layer.index << ", tag " << tag;
        Leave(visitor);
        EXPECT_THAT(Heard(), ElementsAre("knock")) << "an unlisted exit stops nothing";
        // The knock would otherwise still be playing when the next case enters.
        source->Stop();
        visitor.DestroyNow();
    }
}

TEST_F(CollisionAudioTest, ALoopLastsWhileTheOtherStaysAndIsNotDoubled) {
    Object &soil = Visitor(kGround), &more = Visitor(kGround);
    Enter(soil);
    EXPECT_THAT(Heard(), ElementsAre("rumble"));
    EXPECT_TRUE(source->loop);
    Enter(more);
    // 4 s outlasts the 3 s clip, so only a loop can still be heard.
    Wait(4);
    EXPECT_THAT(Heard(), ElementsAre("rumble")) << "past the clip's length, and once";

    // The first exit ends the loop even though the other visitor is still inside.
    Leave(soil);
    EXPECT_THAT(Heard(), IsEmpty()) << "a loop's exit sound is not played";
}

TEST_F(CollisionAudioTest, TheExitSoundFollowsTheEnterSoundInsteadOfBeingCutOff) {
    Object& bucket = Visitor(kMachines, "Bucket");
    Enter(bucket);
    EXPECT_THAT(Heard(), ElementsAre("clank"));
    Leave(bucket);
    EXPECT_THAT(Heard(), ElementsAre("scrape"));
    // 1 s lies well within the 3 s clip, so the exit sound must still be playing.
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("scrape"));
}

class RandomAudioEffectTest : public EngineTest {
protected:
    RandomAudioEffectTest() {
        ambience.AddGroup("master");
        Object& birds = Object::Create("Birds");
        source = birds.Add<AudioSource>();
        effect = birds.Add<RandomAudioEffect>();
        effect->ambientMixer = ambience;
        // The first number is the chance of a call and the second the seconds between checks. The
        // first effect therefore calls at each check, and the second, though checked more often,
        // must never be heard.
        effect->randomEffects = {{1, 5, Clip(0.2f)}, {0, 1, Clip(0.2f)}};
    }

    /// The reevaluations, out of `count`, after which a call was heard.
    std::vector<int> CallsIn(int count) {
        std::vector<int> calls;
        for (int reevaluation = 1; reevaluation <= count; ++reevaluation) {
            // Silences a call from the round before, so that it is not counted twice.
            source->Stop();
            Wait(effect->randomEffectReevaluationTime);
            // One more tick lets a look that falls due at the end of the wait happen, while its
            // 0.2 s clip is still playing.
            Tick();
            if (source->isPlaying()) calls.push_back(reevaluation);
        }
        return calls;
    }

    AudioMixer ambience;
    Ref<AudioSource> source;
    Ref<RandomAudioEffect> effect;
};

TEST_F(RandomAudioEffectTest, ACallComesAtItsChecksWhileItsAmbienceIsHeard) {
    // The looks after 2 s and 4 s come before the 5 s are up; the one after 6 s is the first past
    // them, and the count starts afresh from there.
    EXPECT_THAT(CallsIn(6), ElementsAre(3, 6)) << "a check of 5 s on every third look of 2 s";

    ambience.SetFloat("master", AudioManager::kSilence);
    EXPECT_THAT(CallsIn(6), IsEmpty());
    ambience.SetFloat("master", 0);
    // Had the timers run on through the silent rounds, the call would be overdue and come at the
    // first look.
    EXPECT_THAT(CallsIn(3), ElementsAre(3)) << "the silence held the timers";
}

// Gives the tool a drum to turn and a chute to slide, each with its own looping source, and a
// third source for the start and stop sounds.
class ToolAudioTest : public EngineTest {
protected:
    ToolAudioTest() {
        Object& mixer = Object::Create("Mixer");
        Object& drum = mixer.Child("Drum");
        tool = mixer.Add<ToolAudio>();
        tool->processedTransform = drum.transform();
        tool->rotationSource = drum.Add<AudioSource>();
        tool->rotationSource->clip = Clip();
        tool->rotationSource->loop = true;
        tool->rotationStartSound = start;
        tool->rotationStopSound = stop;
        tool->effectSource = mixer.Add<AudioSource>();
        Object& chute = mixer.Child("Chute");
        tool->translationSource = chute.Add<AudioSource>();
        tool->translationSource->clip = Clip();
        tool->translationSource->loop = true;
        // Lets the tool start with the drum at rest before a test moves it.
        Tick();
    }

    /// Turns the drum about y at that many degrees a second, from wherever it is, for that long. Answers the
    /// fastest turning that the tool saw meanwhile.
    float Turn(float degreesPerSecond, float seconds) {
        Transform& drum = *tool->processedTransform;
        float fastest = 0;
        for (int tick = RoundToInt(seconds * Time::kTicksPerSecond); tick > 0; --tick) {
            drum.SetLocalRotation(Quat::Yaw(degreesPerSecond * Time::kTick) * drum.localRotation());
            Tick();
            // The measured speed changes only when an evaluation ends, so the peak catches a jump
            // that the last reading would miss.
            fastest = std::max(fastest, tool->angularSpeed());
        }
        return fastest;
    }
    std::vector<std::string> Effects() const {
        return Playing(*tool->effectSource, {{start, "start"}, {stop, "stop"}});
    }

    AudioClipPtr start = Clip(), stop = Clip();
    Ref<ToolAudio> tool;
};

TEST_F(ToolAudioTest, TheLoopComesInAfterAMomentAndFollowsTheSpeed) {
    Wait(2); // Past the spacing of the start and stop sounds.
    // The loop must wait out more than 0.35 s of turning but come in by 0.5 s.
    Turn(20, 0.35f);
    EXPECT_FALSE(tool->rotationSource->isPlaying());
    Turn(20, 0.15f);
    EXPECT_TRUE(tool->rotationSource->isPlaying());
    EXPECT_THAT(Effects(), ElementsAre("start"));

    struct Case {
        float degreesPerSecond, pitch, volume;
    };
    // Between 3 and 30 degrees a second both values rise in a straight line, pitch by 0.0125 for
    // each degree: 0.925 at 16 plus 14 times 0.0125 is 1.1 at 30. Beyond 30 they stay at the top,
    // as the row for 90 shows.
    const Case cases[] = {{3, 0.7625f, 0.7107f}, {16, 0.925f, 0.85f}, {30, 1.1f, 1}, {90, 1.1f, 1}};
    for (const auto& [speed, pitch, volume] : cases) {
        // Dividing by the measuring factor makes the tool read the speed in the table, and 0.25 s
        // gives it at least one whole evaluation at that speed.
        Turn(speed / kMeasuredPerReal, 0.25f);
        EXPECT_NEAR(tool->rotationSource->pitch, pitch, 0.01f) << "at " << speed << " degrees a second";
        EXPECT_NEAR(tool->rotationSource->volume, volume, 0.01f) << "at " << speed << " degrees a second";
    }
}

TEST_F(ToolAudioTest, ATurnThroughNoughtIsNoJumpAndQuickRestartsMakeNoSecondStart) {
    tool->processedTransform->SetLocalRotation(Quat::Yaw(-10));
    Tick();
    // Lets the sudden set to -10 degrees pass out of the measurement, and the spacing of the
    // sounds run out.
    Wait(2);
    // A plain difference of angles could read nearly a full turn where 360 wraps to 0; the peak
    // would show it.
    EXPECT_NEAR(Turn(20, 1), 20 * kMeasuredPerReal, 0.1f) << "from -10 to +10 degrees, through 0";

    Turn(0, 0.5f);
    EXPECT_FALSE(tool->rotationSource->isPlaying());
    EXPECT_THAT(Effects(), ElementsAre("start")) << "a stop so soon after the start is not marked";
    Turn(20, 0.6f);
    EXPECT_TRUE(tool->rotationSource->isPlaying());
    // The loop is back, but the restart comes too soon after the first start to be marked again.
    EXPECT_THAT(Effects(), ElementsAre("start"));
}

TEST_F(ToolAudioTest, EachChannelKeepsItsOwnLoop) {
    Wait(2);
    Transform& chute = tool->translationSource->transform();
    // The tool now follows the chute, which slides but does not turn, so only the translation
    // channel has cause to play.
    tool->processedTransform = chute;
    // Sliding without turning: the still turning channel must not hold the sliding one back.
    for (int tick = 0; tick < 60; ++tick) {
        chute.SetLocalPosition(chute.localPosition() + Vec3{0, 0, 0.5f * Time::kTick});
        Tick();
    }
    EXPECT_TRUE(tool->translationSource->isPlaying());
    EXPECT_FALSE(tool->rotationSource->isPlaying());
    EXPECT_NEAR(tool->speed(), 0.5f * kMeasuredPerReal, 0.01f);
}

} // namespace
} // namespace bw
