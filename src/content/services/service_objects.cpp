/*
 * Creates one root object per outside service, adds its manager and fills the manager's fields
 * from `Settings()` or from resources. The achievements and the catalogue assets have to be
 * registered beforehand, because `AddAchievements` only looks them up. Ad settings and ad units
 * are looked up too, but are made from the settings where no asset exists. The calls do not guard
 * against repetition, so a second one would ask the scene for the same roots again.
 */
#include "content/services/service_objects.h"

#include "content/services/service_settings.h"
#include "engine/scene/scene.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/achievements_manager.h"
#include "game/services/social/cloud_manager.h"
#include "game/services/social/facebook_manager.h"
#include "game/services/social/social_manager.h"

namespace bw::services {
namespace {

// Asset names, appended to a catalogue folder below; they have to match the names under which the
// assets are registered.
constexpr std::string_view kTowerCrane = "TowerCrane";
constexpr std::string_view kPipeline = "Pipeline";
constexpr std::string_view kChurch = "Church";

void AddAnalytics(Scene& scene) {
    scene.Root("FirebaseManager").Add<FirebaseManager>();
    // Enabled from the start, or it would miss the one announcement that the service is ready.
    scene.Root("QLAnalytics").Add<QLAnalytics>();
}

// The settings are handed in by reference and their values assigned to the managers' fields.
void AddSocial(Scene& scene, const ServiceSettings& settings) {
    auto& facebook = scene.Root("FacebookManager").Add<FacebookManager>();
    facebook.storePageUrl = settings.storePage;
    facebook.photoPageUrl = settings.photoPage;
    facebook.pageId = settings.pageId;
    auto& social = scene.Root("SocialManager").Add<SocialManager>();
    social.leaderboardId = settings.leaderboard;
    social.overallLeaderboardId = settings.overallLeaderboard;
    scene.Root("CloudManager").Add<Quellor::CloudManager>();
}

void AddAchievements(Scene& scene) {
    auto& achievements = scene.Root("AchievementsManager").Add<AchievementsManager>();
    // The list comes from `LoadAchievements`, which registers it under this same path.
    achievements.achievementsList = Resources::Load<AchievementsList>(AchievementsList::kPath);
    // The folder and the name are joined without a separator, so the folder constant has to bring
    // its own.
    achievements.staticCrane =
        Resources::Load<VehicleObject>(std::string(Folders::kVehicles) + std::string(kTowerCrane));
    achievements.pipeProject =
        Resources::Load<BuildingProject>(std::string(Folders::kSpecialProjects) + std::string(kPipeline));
    achievements.churchProject =
        Resources::Load<BuildingProject>(std::string(Folders::kSpecialProjects) + std::string(kChurch));
}

// An existing asset wins as a whole: its key and test devices are kept and those in the settings
// are not looked at. Otherwise one is made and registered under the path, where a later call finds
// it.
Ref<AdsManagerSettings> AdsSettings(const ServiceSettings& settings) {
    static constexpr std::string_view kPath = "AdsManagerSettings";
    Ref<AdsManagerSettings> asset = Resources::Load<AdsManagerSettings>(kPath);
    if (asset) return asset;
    auto& made = Resources::Add<AdsManagerSettings>(kPath);
    made.key = settings.adsKey;
    made.testDevices = settings.testDevices;
    return made;
}

// Works unit by unit, so assets and settings can mix. A unit named "Banner" is sought at
// "AdsUnits/Banner"; if it is there it keeps its own id, and if not it is made with the id from
// the settings. The result has one entry per configured name, in the order of the map, and is
// empty when none is configured.
RefList<AdsUnit> AdUnits(const ServiceSettings& settings) {
    RefList<AdsUnit> units;
    for (const auto& [name, id] : settings.adUnits) {
        const std::string path = "AdsUnits/" + name;
        Ref<AdsUnit> unit = Resources::Load<AdsUnit>(path);
        if (!unit) {
            auto& made = Resources::Add<AdsUnit>(path);
            made.unitName = name;
            made.androidUnitId = id;
            unit = made;
        }
        units.push_back(unit);
    }
    return units;
}

} // namespace

void BuildServiceObjects(Scene& scene) {
    // Comes first, so that a faulty settings file throws before any object has been made.
    const ServiceSettings& settings = Settings();
    AddAnalytics(scene);
    AddSocial(scene, settings);
    AddAchievements(scene);
    auto& ads = scene.Root("AdsManager").Add<Quellor::AdsManager>();
    ads.adsSettings = AdsSettings(settings);
    ads.adsUnits = AdUnits(settings);
}

} // namespace bw::services
