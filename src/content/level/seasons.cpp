/*
 * Turns each season entry of a data table into a setting of one SeasonEvents component, then hands
 * that component the sun and the terrain's renderer. ReadSeason fills a setting from the entry's
 * own keys and passes the nested sun and snow tables to their readers, which add to the same
 * setting. Settings keep the order of the file.
 */
#include "content/level/seasons.h"

#include "engine/core/data_table.h"
#include "engine/platform/localization.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/construction/season_events.h"

namespace bw::level {
namespace {

using Season = SeasonEvents::SeasonSetting;

void ReadSun(const DataTable& sun, Season& season) {
    season.lightIntens = sun.Get<float>("intensity");
    season.lightColor = sun.Get<Color>("color");
    season.lightRotation = sun.Get<Vec3>("euler");
    sun.RejectUnknownKeys();
}

/// The shader's snow values, which every season sets, so that one without snow clears what another left.
void ReadSnow(const DataTable& snow, Season& season) {
    // Pairs each key of the table with the shader property it feeds: border = 0.5 is stored as
    // _SnowBorder with 0.5.
    for (const auto& [key, property] : {std::pair{"range", "_SnowRange"}, std::pair{"border", "_SnowBorder"},
                                        std::pair{"strength", "_SnowStrength"}})
        season.globalShaderProperties.push_back({property, snow.Get<float>(key)});
    snow.RejectUnknownKeys();
}

Season ReadSeason(const DataTable& entry) {
    Season season;
    season.seasonID = entry.Get<std::string>("id");
    season.GraphicChangesName = entry.Get<std::string>("look");
    season.callable = entry.Get<bool>("callable");
    season.cycle = entry.Get<bool>("yearly");
    const auto start = entry.Get<std::vector<int>>("start");
    // Guards the three indexed reads below: [3, 21] has two numbers and fails here.
    if (start.size() != 3) entry["start"].Fail("A start is [year, month, day]");
    season.startYear = start[0];
    season.startMonth = start[1];
    season.startDay = start[2];
    season.length = entry.Get<int>("days");
    if (season.length < 1) entry["days"].Fail("A season lasts at least a day");
    // The screen shows the message as it stands; the level is built anew after the language changes.
    season.coinStoreSeasonMSG = Localization::Translate(entry.Get<std::string>("message"));
    season.constructionBonusMsg = entry.Get<std::string>("bonusLabel");
    season.constructionBonusPercent = entry.Get<float>("bonus");
    ReadSun(entry.Table("sun"), season);
    ReadSnow(entry.Table("snow"), season);
    // Covers this level alone; the sun and snow tables have each checked their own keys.
    entry.RejectUnknownKeys();
    return season;
}

} // namespace

void AddSeasons(Scene& scene) {
    const DataTable file = DataTable::Load("seasons.toml");
    Object& root = scene.Root("Seasons");
    auto& seasons = root.Add<SeasonEvents>();
    for (const DataTable& entry : file.Tables("season")) seasons.seasons.push_back(ReadSeason(entry));
    file.RejectUnknownKeys();
    // Both objects are looked up by name, once. One that is absent at this moment leaves its field
    // as it was, without a failure.
    if (const Ref<Object> sun = scene.Find("Sun")) seasons.sunLight = sun->Get<Sun>();
    if (const Ref<Object> land = scene.Find("Terrain"))
        seasons.terrain = land->GetInChildren<MeshRenderer>(Inactive::Include);
}

} // namespace bw::level
