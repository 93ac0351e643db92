// The dated seasons: which one the calendar makes current, the look that it or the graphics mode puts on the town, and
// the bonus that it adds to a finished construction.
#include "game/construction/season_events.h"

#include "engine/core/text.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/session/game_settings.h"

#include <cmath>

namespace bw {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr std::string_view kDefaultMode = "default";

// The look's shader values. Without snow these are 0, 1 and 0.
constexpr std::string_view kSnowRange = "_SnowRange", kSnowBorder = "_SnowBorder", kSnowStrength = "_SnowStrength";
constexpr std::string_view kSnowMap = "_SnowMap", kSnowNormal = "_SnowNormal";
constexpr std::string_view kSplat0 = "_Splat0", kSplat1 = "_Splat1";

bool SameName(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

/// Midnight UTC of that day. A yearly 29 February falls on the 28th in other years.
DateTime StartIn(const SeasonEvents::SeasonSetting& season, int year) {
    const int day = season.startMonth == 2 && season.startDay == 29 && !IsLeapYear(year) ? 28 : season.startDay;
    return DateTime::From({year, season.startMonth, day});
}

// The product is a double, so a long season cannot overflow an int. A season of 31 days from 1
// December ends at midnight as 1 January begins.
DateTime EndFrom(DateTime start, int lengthDays) { return start.PlusSeconds(lengthDays * kSecondsPerDay); }

/// The start of the window that now falls in, or would fall in: for a yearly season this year's, or last year's
/// while this year's is still ahead.
DateTime WindowStart(const SeasonEvents::SeasonSetting& season, DateTime now) {
    // A season that does not repeat has one window, in its startYear. A yearly one ignores
    // startYear. If it starts on 20 December and lasts 30 days, then on 5 January 2025 this year's
    // start is still ahead, so 20 December 2024 is returned, and that window reaches to 19
    // January.
    if (!season.cycle) return StartIn(season, season.startYear);
    const int year = now.Split().year;
    const DateTime thisYear = StartIn(season, year);
    return now >= thisYear ? thisYear : StartIn(season, year - 1);
}

void ClearSnow() {
    Material& globals = Environment::Current().globals;
    globals.SetFloat(kSnowRange, 0);
    globals.SetFloat(kSnowBorder, 1);
    globals.SetFloat(kSnowStrength, 0);
}

/// The fraction that is shown and paid: 1.25 and 0.25 both stand for 25 %. Computed in single precision.
int WholePercent(float share) { return int(std::fmod(share * 100.0f, 100.0f)); }

} // namespace

// A search that finds nothing is repeated at the next call. Init runs here because a caller may
// ask before OnStart has run; inited_ turns the later call into a no-op.
Ref<SeasonEvents> SeasonEvents::GetInstance() {
    static Ref<SeasonEvents> instance;
    if (!instance) {
        instance = FindFirst<SeasonEvents>();
        if (instance) instance->Init();
    }
    return instance;
}

bool SeasonEvents::IsSeason(const SeasonSetting& season) {
    if (!season.callable) return false;
    const DateTime now = Clock::Utc();
    const DateTime start = WindowStart(season, now);
    // Both ends belong to the window, so the very moment of the end still counts.
    return start <= now && now <= EndFrom(start, season.length);
}

void SeasonEvents::Init() {
    if (inited_) return;
    const std::string mode = GameSettings::Instance().GetGraphicModeName();
    const bool forced = !SameName(mode, kDefaultMode);
    // The forced look is matched by name alone: neither callable nor the dates matter, so a winter
    // look can be chosen in summer.
    if (forced)
        for (const SeasonSetting& season : seasons)
            if (SameName(season.GraphicChangesName, mode)) {
                ChangeGraphics(season);
                break;
            }
    // A forced look changes only the look: the calendar still decides the season and its bonus.
    for (const SeasonSetting& season : seasons)
        if (IsSeason(season)) {
            // A mode that matches no season has left currentGraphics_ empty, and then the
            // calendar's look is used after all.
            if (!currentGraphics_ || !forced) ChangeGraphics(season);
            currentSeason_ = season;
            break;
        }
    // The shader globals live outside this component, so they are set to the snowless state
    // explicitly when there is neither a season nor a look.
    if (!currentSeason_ && !currentGraphics_) ClearSnow();
    inited_ = true;
}

// Questions of the HUD and of the pay.

SeasonEvents::Bonus SeasonEvents::GetSeasonBonus(int constructionReward) const {
    if (!currentSeason_) return {};
    // A share of 1.25 leaves 0.25, which pays 250 on a reward of 1000; a share of exactly 1 pays
    // nothing. The cast drops fractions of a coin, and a negative result becomes 0.
    const float share = std::fmod(currentSeason_->constructionBonusPercent, 1.0f);
    return {currentSeason_->constructionBonusMsg, std::max(0, int(share * float(constructionReward)))};
}

std::optional<std::string> SeasonEvents::GetSeasonID() const {
    if (!currentSeason_) return std::nullopt;
    return currentSeason_->seasonID;
}

std::optional<std::string> SeasonEvents::GetSeasonMsg() const {
    if (!currentSeason_) return std::nullopt;
    return Fill(currentSeason_->coinStoreSeasonMSG, WholePercent(currentSeason_->coinStoreBonus),
                WholePercent(currentSeason_->constructionBonusPercent));
}

DateTime SeasonEvents::GetEndDate() const {
    if (!currentSeason_) return Clock::Utc();
    return EndFrom(StartIn(*currentSeason_, currentSeason_->startYear), currentSeason_->length);
}

double SeasonEvents::GetTimeTillDate() const {
    if (!currentSeason_) return 0;
    const DateTime now = Clock::Utc();
    // The season was fixed in Init, so the result can fall below 0 when the window closes during
    // play.
    return EndFrom(WindowStart(*currentSeason_, now), currentSeason_->length).SecondsSince(now);
}

// The look.

void SeasonEvents::ChangeGraphics(const SeasonSetting& season) {
    // Returns before currentGraphics_ is set, so the methods that depend on a look also behave as
    // if there were none.
    if (!terrain) return;
    terrainMat_ = terrain->material;
    if (sunLight) {
        sunLight->intensity = season.lightIntens;
        sunLight->color = season.lightColor;
        sunLight->transform().SetRotation(Quat::Euler(season.lightRotation));
    }
    Material& globals = Environment::Current().globals;
    if (season.snowMap) {
        globals.SetTexture(kSnowMap, season.snowMap);
        if (terrainMat_) terrainMat_->SetTexture(kSnowMap, season.snowMap);
    }
    if (season.snowNormalMap) globals.SetTexture(kSnowNormal, season.snowNormalMap);
    // Remembers the ground textures before RefreshTerrainMat lays snow over them; OnDestroy puts
    // them back.
    if (terrainMat_) {
        splat0_ = terrainMat_->GetTexture(kSplat0);
        splat1_ = terrainMat_->GetTexture(kSplat1);
    }
    for (const MaterialFloatPorp& property : season.globalShaderProperties)
        globals.SetFloat(property.propertyName, property.propertyValue);
    // Saving must come first. After ChangeMaterials the materials would report the season's
    // values, and OnDestroy would restore those.
    SaveDefaultMaterials(season.materialsToChange);
    ChangeMaterials(season.materialsToChange);
    currentGraphics_ = season;
}

void SeasonEvents::SaveDefaultMaterials(const std::vector<MatsToChange>& list) {
    // Entries match the list by index. One without a material stays empty, and ChangeMaterials
    // skips it when the values are put back.
    defaultMaterials_.assign(list.size(), {});
    for (std::size_t entry = 0; entry < list.size(); ++entry) {
        const MaterialPtr& material = list[entry].mat;
        if (!material) continue;
        defaultMaterials_[entry].mat = material;
        for (const MaterialFloatPorp& property : list[entry].properties)
            defaultMaterials_[entry].properties.push_back(
                {property.propertyName, material->GetFloat(property.propertyName)});
    }
}

void SeasonEvents::ChangeMaterials(const std::vector<MatsToChange>& list) {
    for (const MatsToChange& entry : list)
        if (entry.mat)
            for (const MaterialFloatPorp& property : entry.properties)
                entry.mat->SetFloat(property.propertyName, property.propertyValue);
}

void SeasonEvents::RefreshTerrainMat() {
    if (!currentGraphics_ || !terrain) return;
    // Fetched here only if ChangeGraphics has not already stored a material.
    if (!terrainMat_) terrainMat_ = terrain->material;
    if (!terrainMat_) return;
    // Both ground layers and the snow slot take the same texture. Without a snow map the ground
    // keeps its own textures.
    if (const TexturePtr& snow = currentGraphics_->snowMap) {
        terrainMat_->SetTexture(kSplat1, snow);
        terrainMat_->SetTexture(kSplat0, snow);
        terrainMat_->SetTexture(kSnowMap, snow);
    }
    if (currentGraphics_->snowNormalMap) terrainMat_->SetTexture(kSnowNormal, currentGraphics_->snowNormalMap);
}

ChangeTerrainShader::ShaderSet SeasonEvents::GetCurrentReplacementShader(const MaterialPtr& material) const {
    if (currentGraphics_)
        for (const ChangeTerrainShader::ShaderSet& set : currentGraphics_->replacementSet)
            if (set.material == material) return set;
    // No look, or no entry for this material, gives a default set, not an error.
    return {};
}

void SeasonEvents::UpdateReplacementShaders(std::vector<ChangeTerrainShader::ShaderSet>& sets) const {
    if (!currentGraphics_) return;
    for (const ChangeTerrainShader::ShaderSet& seasonal : currentGraphics_->replacementSet) {
        bool matched = false;
        // The loop runs on after a match, so duplicates of a material are all replaced. With sets
        // for A and B and seasonal ones for B and C, the result is A, the seasonal B, then C.
        for (ChangeTerrainShader::ShaderSet& set : sets)
            if (set.material == seasonal.material) {
                set = seasonal;
                matched = true;
            }
        if (!matched) sets.push_back(seasonal);
    }
}

void SeasonEvents::OnDestroy() {
    // The materials are shared with the next scene: they get their own values back.
    if (!defaultMaterials_.empty()) ChangeMaterials(defaultMaterials_);
    // A texture that was not saved is left alone, so a terrain that had none, or a level without a
    // look, is not given an empty one.
    if (terrainMat_ && splat0_) terrainMat_->SetTexture(kSplat0, splat0_);
    if (terrainMat_ && splat1_) terrainMat_->SetTexture(kSplat1, splat1_);
    ClearSnow();
}

} // namespace bw
