/*
 * Tests the audio manager against a mixer with Music, Game and GUI groups under one Master.
 * Changes to the game settings arrive as group levels in decibels, and weights for ambience mixers
 * go through the same scale. Further tests cover the single instance, the snapshots for entering
 * and leaving a vehicle, the switch between listeners and the button click. The fixture builds the
 * groups before its tick, so the manager starts with a complete mixer.
 */
#include "game/services/audio/audio_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/machine_sounds.h"
#include "engine/widgets/controls/button.h"
#include "game/session/game_settings.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        Object& root = Object::Create("Audio");
        AudioSource& click = root.Add<AudioSource>();
        click.clip = MachineSounds::Click();
        click.spatial = false;
        manager = root.Add<AudioManager>();
        manager->masterMixer = master;
        // The inner call makes Master first, so that Music hangs below it; the other groups then
        // look it up by name.
        master.AddGroup("Music", master.AddGroup("Master"));
        game = master.AddGroup("Game", master.FindGroup("Master"));
        master.AddGroup("GUI", master.FindGroup("Master"));
        Tick();
    }

    AudioMixer master;
    Ref<AudioMixerGroup> game;
    Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, TurnsTheVolumesIntoLevelsAndFollowsEveryChange) {
    struct Case {
        float volume, decibels;
    };
    // A volume v gives -30 + 30v decibels, so 0.5 gives -15. Exactly 0 drops to -80 instead, while
    // values outside 0 to 1 end at the ramp's limits: -0.5 at -30 and 2 at 0.
    const Case cases[] = {{0, -80}, {0.001f, -29.97f}, {0.5f, -15}, {1, 0}, {-0.5f, -30}, {2, 0}};
    GameSettings& settings = GameSettings::Instance();
    for (const auto& [volume, decibels] : cases) {
        settings.SetMusicValue(volume);
        settings.SetSoundValue(volume);
        EXPECT_NEAR(master.GetFloat("Music"), decibels, 1e-3f) << "at music volume " << volume;
        EXPECT_NEAR(master.GetFloat("Game"), decibels, 1e-3f) << "at sound volume " << volume;
        EXPECT_EQ(master.GetFloat("GUI"), master.GetFloat("Game")) << "the interface follows the sound";
    }

    // The top of the ramp can be set, so full volume now ends at -6 instead of 0.
    manager->maxVolumeLevel = -6;
    settings.SetSoundValue(1);
    EXPECT_FLOAT_EQ(master.GetFloat("Game"), -6);
}

TEST_F(AudioManagerTest, GivesAnAmbienceNoLevelUntilItsWeightPassesAThousandth) {
    AudioMixer forest, town;
    forest.AddGroup("master");
    town.AddGroup("master");
    // 0.001 is not above the threshold and is silenced; 0.25 gives -30 + 7.5 = -22.5.
    manager->UpdateVolume({{forest, 0.001f}, {town, 0.25f}});
    EXPECT_EQ(forest.GetFloat("master"), AudioManager::kSilence);
    EXPECT_FLOAT_EQ(town.GetFloat("master"), -22.5f);
    // 1.5 is held to 1 and so to level 0, while 0.0011 just passes the threshold: -30 + 0.033 =
    // -29.967.
    manager->UpdateVolume({{forest, 1.5f}, {town, 0.0011f}});
    EXPECT_FLOAT_EQ(forest.GetFloat("master"), 0);
    EXPECT_NEAR(town.GetFloat("master"), -29.967f, 1e-3f);
}

TEST_F(AudioManagerTest, OneManagerLivesAndTheCabSnapshotsGlideInAndOut) {
    const Ref<Object> second = Object::Create("Audio again");
    second->Add<AudioManager>();
    Tick();
    // The reference turns false once its object is destroyed, which shows that the newcomer went
    // and the first stayed.
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::GetInstance(), manager);

    manager->insideVehicleSnapshots = {&master.AddSnapshot().Set("Game", -12, 0.2f)};
    // This snapshot sets nothing, so gliding to it brings the Game group back to its plain sound.
    manager->outsideVehicleSnapshots = {&master.AddSnapshot()};
    AudioManager::EnterVehicle();
    // Halfway from 1 to 0.2 the treble is near 0.6; a jump at either end would miss the range
    // below.
    Wait(manager->snapshotTransTime / 2);
    const AudioEffect halfway = game->TotalEffect();
    EXPECT_LT(halfway.treble, 0.9f);
    EXPECT_GT(halfway.treble, 0.3f);
    Wait(manager->snapshotTransTime);
    EXPECT_NEAR(game->TotalEffect().treble, 0.2f, 1e-4f);
    // -12 decibels is a gain of about 0.25.
    EXPECT_NEAR(game->TotalEffect().gain, 0.25f, 0.01f);

    AudioManager::ExitVehicle();
    Wait(manager->snapshotTransTime * 1.1f);
    EXPECT_FLOAT_EQ(game->TotalEffect().treble, 1);
}

TEST_F(AudioManagerTest, SwitchesToTheEarsItIsGivenAndOffTheLast) {
    AudioListener& cab = Object::Create("Cab").Add<AudioListener>();
    AudioListener& street = Object::Create("Street").Add<AudioListener>();
    street.SetEnabled(false);
    manager->SetCurrentListener(cab);
    EXPECT_EQ(AudioListener::Current(), &cab);
    // Switching on the new listener must also switch off the last one, so that a single listener
    // stays enabled.
    manager->SetCurrentListener(street);
    EXPECT_EQ(AudioListener::Current(), &street);
    EXPECT_FALSE(cab.enabled());
    manager->SetCurrentListener(cab);
    EXPECT_EQ(AudioListener::Current(), &cab);
    EXPECT_FALSE(street.enabled());
}

TEST_F(AudioManagerTest, EveryClickOfAButtonOrAToggleIsHeard) {
    Object& panel = Object::Create("Panel");
    Button& button = panel.Add<Button>();
    panel.Add<ButtonSound>();
    const Ref<AudioSource> click = manager->Get<AudioSource>();
    for (int press = 0; press < 2; ++press) button.Click();
    // Two voices at once: the second click does not cut off the first.
    EXPECT_EQ(Count(click->voices()), 2);

    click->Stop();
    manager->object().DestroyNow();
    // With the manager gone, the static calls and the button must still return quietly; reaching
    // the end is the test.
    AudioManager::PlayButtonSound();
    AudioManager::EnterVehicle();
    button.Click();
}

} // namespace
} // namespace bw
