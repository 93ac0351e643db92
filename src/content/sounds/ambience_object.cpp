#include "content/sounds/audio_objects.h"
#include "content/sounds/mixers.h"
#include "content/sounds/sounds.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/services/audio/audio_zone.h"
#include "game/services/audio/audio_zone_manager.h"
#include "game/services/audio/random_audio_effect.h"

namespace bw::sounds {
namespace {

constexpr float kGroundHeight = 55; ///< Metres: the town's flat ground.

/// A place with its own ambience, on the town's plan (x, z), with its spread in metres along x and z.
struct ZonePlace {
    std::string_view name, ambience;
    Vec2 at, deviation;
};

// The streets round the market; the wood west of the ring; the orchard above it; the river between the quays and the
// far bank, which runs north and south.
constexpr ZonePlace kZones[] = {
    {"Old Town", kTownAmbience, {4480, 2590}, {170, 200}},
    {"West Wood", kForestAmbience, {4120, 2760}, {110, 160}},
    {"Orchard", kForestAmbience, {4400, 2990}, {160, 80}},
    {"River", kRiverAmbience, {4810, 2590}, {45, 420}},
};

/// Each ambience's one day sound.
struct DaySound {
    std::string_view ambience;
    AudioClipPtr (*clip)();
};
constexpr DaySound kDaySounds[] = {
    {kTownAmbience, TownAmbience},
    {kCountryAmbience, CountrysideAmbience},
    {kForestAmbience, ForestAmbience},
    {kRiverAmbience, RiverAmbience},
};

// How often the callers call: a chance at each check, and seconds between checks.
constexpr float kBirdChance = 0.5f, kBirdCheckSeconds = 6;
constexpr float kDogChance = 0.3f, kDogCheckSeconds = 15;

AudioSource& AddAmbientSource(Object& holder, std::string_view name, std::string_view ambience) {
    AudioSource& source = holder.Child(std::string(name)).Add<AudioSource>();
    source.output = AmbienceMixer(ambience).FindGroup("master");
    source.spatial = false;
    return source;
}

void AddCaller(Object& holder, std::string_view name, std::string_view ambience,
               std::vector<RandomAudioEffect::RandomEffect> calls) {
    RandomAudioEffect& caller = AddAmbientSource(holder, name, ambience).object().Add<RandomAudioEffect>();
    caller.ambientMixer = AmbienceMixer(ambience);
    caller.randomEffects = std::move(calls);
}

std::vector<RandomAudioEffect::RandomEffect> Birds(float chance) {
    std::vector<RandomAudioEffect::RandomEffect> birds;
    birds.reserve(kBirdsongVariants);
    for (int variant = 0; variant < kBirdsongVariants; ++variant)
        birds.emplace_back(chance, kBirdCheckSeconds + 2.0f * float(variant), Birdsong(variant));
    return birds;
}

} // namespace

AudioZoneManager& BuildAmbience(Scene& scene) {
    // The manager comes first, so that it is there when the zones start.
    Object& root = scene.Root("AudioZones");
    AudioZoneManager& manager = root.Add<AudioZoneManager>();
    Object &day = root.Child("Day"), &night = root.Child("Night"), &effects = root.Child("Effects");
    manager.daySourceHolder = day;
    manager.nightSourceHolder = night; // Empty: nothing would ever stop a night sound.
    manager.fallbackAmbientMixer = AmbienceMixer(kCountryAmbience);

    for (const auto& [ambience, clip] : kDaySounds) {
        AudioSource& source = AddAmbientSource(day, ambience, ambience);
        source.clip = clip();
        source.loop = true;
    }
    AddCaller(effects, "Wood Birds", kForestAmbience, Birds(kBirdChance));
    AddCaller(effects, "Field Birds", kCountryAmbience, Birds(kBirdChance / 2));
    AddCaller(effects, "Dogs", kTownAmbience, {{kDogChance, kDogCheckSeconds, DogBark()}});

    Object& zones = root.Child("Zones");
    for (const auto& [name, ambience, at, deviation] : kZones) {
        AudioZone& zone = zones.Child(std::string(name)).At({at.x, kGroundHeight, at.y}).Add<AudioZone>();
        zone.ambientMixer = AmbienceMixer(ambience);
        zone.deviationX = deviation.x;
        zone.deviationZ = deviation.y;
    }
    return manager;
}

} // namespace bw::sounds
