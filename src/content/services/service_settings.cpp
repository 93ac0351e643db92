/*
 * Reads the services' settings file into one `ServiceSettings` on first use and hands out the same
 * object from then on.
 */
#include "content/services/service_settings.h"

#include "engine/core/data_table.h"
#include "engine/core/per_app.h"

#include <optional>

namespace bw::services {
namespace {

ServiceSettings Read(const DataTable& file) {
    ServiceSettings settings;
    const DataTable social = file.Table("social"), game = file.Table("game_services"), ads = file.Table("ads"),
                    rating = file.Table("rating");
    social.Read("store_page", settings.storePage);
    social.Read("photo_page", settings.photoPage);
    social.Read("page_id", settings.pageId);
    social.Read("short_message_page", settings.shortMessagePage);
    game.Read("leaderboard", settings.leaderboard);
    game.Read("overall_leaderboard", settings.overallLeaderboard);
    ads.Read("key", settings.adsKey);
    ads.Read("test_devices", settings.testDevices);
    const DataTable units = ads.Table("units");
    // The keys of this table are free: each one becomes a unit's name and its value the id.
    for (const std::string& name : units.Keys()) settings.adUnits[name] = units.Get<std::string>(name);
    rating.Read("statistics_url", settings.statisticsUrl);
    rating.Read("app_id", settings.appId);
    // The key "store_page" appears in two tables: here it fills `ratingPage`, under "social" it
    // fills `storePage`.
    rating.Read("store_page", settings.ratingPage);
    // Comes last, after every known key has been read.
    file.RejectUnknownKeys();
    return settings;
}

} // namespace

const ServiceSettings& Settings() {
    auto& loaded = PerApp<std::optional<ServiceSettings>>();
    // If reading throws, nothing is stored, and the next call tries again.
    if (!loaded) loaded = Read(DataTable::Load("services.toml"));
    return *loaded;
}

} // namespace bw::services
