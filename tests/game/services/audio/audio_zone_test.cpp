/*
 * Tests how ambience zones are weighed by the camera's position and turned into mixer levels. Each
 * zone gives a bell-shaped weight, zones with the same mixer are summed, and a fallback fills in
 * where the sum is small. The zone manager passes each mixer's share of the total to the audio
 * manager, which sets the level, and stops daytime loops that have gone silent. Moving the camera
 * and then ticking is what makes it weigh again. The fixture has one forest loop by day and one by
 * night, so the two can be compared.
 */
#include "game/services/audio/audio_zone.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/machine_sounds.h"
#include "engine/render/camera.h"
#include "game/services/audio/audio_zone_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

// At least 3000 from each zone in these tests, or 30 deviations and more, so their weights come to
// practically nothing.
constexpr Vec3 kFarAway{9000, 55, 9000};

class AudioZoneTest : public EngineTest {
protected:
    AudioZoneTest() {
        Object& audio = Object::Create("Audio");
        audio.Add<AudioManager>();
        // The groups must exist before the loops are added, since AddLoop looks up "master" in its
        // mixer.
        for (AudioMixer* mixer : {&forest, &town, &fallback}) mixer->AddGroup("master");

        Object& ambience = Object::Create("Ambience");
        Object &day = ambience.Child("Day"), &night = ambience.Child("Night");
        forestBirds = AddLoop(day, forest);
        fallbackWind = AddLoop(day, fallback);
        crickets = AddLoop(night, forest);
        manager = ambience.Add<AudioZoneManager>();
        manager->daySourceHolder = day;
        manager->nightSourceHolder = night;
        manager->fallbackAmbientMixer = fallback;
        camera.tag = Camera::kMainTag;
        camera.Add<Camera>();
    }

    static Ref<AudioSource> AddLoop(Object& holder, AudioMixer& mixer) {
        AudioSource& source = holder.Child("Loop").Add<AudioSource>();
        source.clip = MachineSounds::Hydraulics();
        source.loop = true;
        source.output = mixer.FindGroup("master");
        return source;
    }

    // The mixer is a pointer because a zone may have none.
    AudioZone& Zone(Vec3 at, AudioMixer* mixer, float deviationX = 100, float deviationZ = 100) {
        AudioZone& zone = Object::Create("Zone").At(at).Add<AudioZone>();
        zone.ambientMixer = mixer;
        zone.deviationX = deviationX;
        zone.deviationZ = deviationZ;
        return zone;
    }

    void LookFrom(Vec3 at) {
        camera.transform().SetPosition(at);
        // The tick gives the manager its chance to weigh from the new place.
        Tick();
    }

    AudioMixer forest, town, fallback;
    Ref<AudioSource> forestBirds, fallbackWind, crickets;
    Ref<AudioZoneManager> manager;
    Object& camera = Object::Create("Camera");
};

TEST_F(AudioZoneTest, WeighsABellCurveAlongTheZonesOwnAxes) {
    AudioZone& zone = Zone({4000, 55, 2500}, &forest, 100, 10);
    struct Case {
        Vec3 at;
        float weight;
    };
    // The weight is e to the power of minus half the squared distance in deviations. 100 along x
    // is one deviation, e^-0.5 = 0.6065; 20 along z is two, e^-2 = 0.1353. Height does not count:
    // 90 still weighs 1.
    const Case straight[] = {{{4000, 90, 2500}, 1}, {{4100, 55, 2500}, 0.6065f}, {{4000, 55, 2520}, 0.1353f}};
    for (const auto& [at, weight] : straight) EXPECT_NEAR(zone.GetWeight(at), weight, 1e-4f) << at.x << ", " << at.z;

    // Turned a quarter to the right, its long axis runs along z.
    zone.transform().SetRotation(Quat::Euler({0, 90, 0}));
    EXPECT_NEAR(zone.GetWeight({4000, 55, 2600}), 0.6065f, 1e-4f);
    // Now 10 along the world's x falls on the zone's short axis, again one deviation.
    EXPECT_NEAR(zone.GetWeight({4010, 55, 2500}), 0.6065f, 1e-4f);
}

TEST_F(AudioZoneTest, TheFallbackFadesAsTheZonesGrowStrong) {
    struct Case {
        float sum, fallback;
    };
    // The values follow 0.1 / (1 + e^(10(sum - 0.2))): half of 0.1 at a sum of 0.2, and nearly
    // nothing at 1. The tolerance is relative because the weights span several powers of ten.
    const Case cases[] = {{0, 0.0881f}, {0.2f, 0.05f}, {0.4f, 0.0119f}, {1, 0.0000335f}};
    for (const auto& [sum, weight] : cases)
        EXPECT_NEAR(manager->FallbackWeight(sum), weight, weight * 0.005f) << "at a sum of " << sum;
}

TEST_F(AudioZoneTest, CrossFadesTheAmbiencesByWhereTheCameraIs) {
    Zone({4000, 55, 2500}, &forest);
    Zone({6000, 55, 2500}, &town);
    Tick();
    EXPECT_TRUE(manager->isOn());
    EXPECT_TRUE(forestBirds->isPlaying());

    LookFrom(kFarAway);
    EXPECT_EQ(forest.GetFloat("master"), AudioManager::kSilence);
    EXPECT_EQ(town.GetFloat("master"), AudioManager::kSilence);
    EXPECT_FLOAT_EQ(fallback.GetFloat("master"), 0) << "alone, the fallback is at full level";
    EXPECT_FALSE(forestBirds->isPlaying());
    EXPECT_TRUE(fallbackWind->isPlaying());
    EXPECT_TRUE(crickets->isPlaying()) << "the night never stops";

    LookFrom({4000, 60, 2500});
    EXPECT_NEAR(forest.GetFloat("master"), 0, 0.01f);
    EXPECT_EQ(town.GetFloat("master"), AudioManager::kSilence);
    // The forest weighs 1 and the fallback about 0.00003, a share below the thousandth at which a
    // mixer becomes audible.
    EXPECT_EQ(fallback.GetFloat("master"), AudioManager::kSilence);
    EXPECT_TRUE(forestBirds->isPlaying());
    EXPECT_FALSE(fallbackWind->isPlaying());

    LookFrom({5000, 55, 2500});
    const float level = forest.GetFloat("master");
    LookFrom({5001, 55, 2500});
    EXPECT_EQ(forest.GetFloat("master"), level) << "a metre is too little to weigh again";
    LookFrom({4100, 55, 2500});
    // The forest weighs 0.6065 against a fallback of about 0.0017, a share just under 1, so the
    // level lies slightly below 0.
    EXPECT_LT(forest.GetFloat("master"), 0);
    EXPECT_GT(forest.GetFloat("master"), -30);
}

TEST_F(AudioZoneTest, ZonesThatShareAMixerAddUpAndGoneZonesDropOut) {
    Zone({4000, 55, 2500}, &forest);
    AudioZone& second = Zone({4000, 55, 2700}, &forest);
    Zone({4000, 55, 2400}, &town);
    // The camera will stand right on this zone, yet its weight must stay out of the total that the
    // others share.
    Zone({4000, 55, 2600}, nullptr); // Weighed, but feeds no mixer.
    Tick();

    // Two forest zones at one deviation each, against one town zone at two.
    LookFrom({4000, 55, 2600});
    const float forestShare = 2 * 0.6065f, townShare = 0.1353f;
    // The audio manager's ramp for shares between a thousandth and 1.
    const auto levelOf = [](float share) { return -30 + 30 * share; };
    const float total = forestShare + townShare + manager->FallbackWeight(forestShare + townShare);
    // The forest's share is about 0.9, or -3 decibels, and the town's about 0.1, or -27.
    EXPECT_NEAR(forest.GetFloat("master"), levelOf(forestShare / total), 0.01f);
    EXPECT_NEAR(town.GetFloat("master"), levelOf(townShare / total), 0.01f);

    second.object().DestroyNow();
    // The camera moves 10 because a smaller step might not be weighed again. With one forest zone
    // left, its share falls to about 0.83, roughly 2 decibels lower.
    LookFrom({4000, 55, 2610});
    EXPECT_LT(forest.GetFloat("master"), levelOf(forestShare / total) - 1);
}

TEST_F(AudioZoneTest, ASecondManagerGoesAndNoCameraChangesNothing) {
    const Ref<Object> second = Object::Create("Ambience again");
    second->Add<AudioZoneManager>();
    Tick();
    EXPECT_FALSE(second);

    Zone({4000, 55, 2500}, &forest);
    camera.SetActive(false);
    Tick(2);
    // Weighed from the camera's place, the distant forest would have been silenced, so an
    // untouched 0 shows that nothing was written.
    EXPECT_EQ(forest.GetFloat("master"), 0) << "as the mixer was made";
}

} // namespace
} // namespace bw
