/*
 * Keeps two lists of loaded unit ids in step with the provider's events. OnEnable subscribes and
 * OnStart initializes the provider, whose initialized event leads to RequestAll and so to the
 * first loads. Loaded then lists an id, Display takes it off and shows the advertisement, and
 * Hidden requests the next one, which closes the circle. The two boot components at the end only
 * load the pre-menu scene.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/session/scene_names.h"

namespace bw::Quellor {
namespace {

/// The advertising service learns of no player.
constexpr std::string_view kUserId = "USER_ID";

AdsProvider& Provider() { return Services::Ads(); }

} // namespace

Ref<AdsManager> AdsManager::Instance() { return FindCached<AdsManager>(); }

void AdsManager::DisplayUnit(std::string_view unitName) {
    const Ref<AdsManager> manager = Instance();
    if (!manager) return;
    if (const Ref<AdsUnit> unit = manager->GetAdUnitByName(unitName)) manager->DisplayInterstitialAd(unit->unitId());
}

// Empty entries are skipped, and the first unit wins when two share a name.
Ref<AdsUnit> AdsManager::GetAdUnitByName(std::string_view name) const {
    for (const Ref<AdsUnit> unit : adsUnits)
        if (unit && unit->unitName == name) return unit;
    return nullptr;
}

Ref<AdsUnit> AdsManager::GetAdUnitByID(std::string_view unitId) const {
    for (const Ref<AdsUnit> unit : adsUnits)
        if (unit && unit->androidUnitId == unitId) return unit;
    return nullptr;
}

void AdsManager::OnEnable() {
    AdsProvider& ads = Provider();
    // This event starts the first requests, so the subscription has to stand before it is raised.
    ListenWhileEnabled(ads.initialized, this, &AdsManager::RequestAll);
    ListenWhileEnabled(ads.loaded, this, &AdsManager::Loaded);
    ListenWhileEnabled(ads.hidden, this, &AdsManager::Hidden);
    ListenWhileEnabled(ads.rewardGranted, this, &AdsManager::RewardReceived);
}

void AdsManager::OnStart() {
    AdsProvider::Account account{{}, std::string(kUserId), {}};
    // Without settings the provider is still initialized, with only the user id filled in.
    if (adsSettings) account.key = adsSettings->key, account.testDevices = adsSettings->testDevices;
    try {
        Provider().Initialize(account);
    } catch (const ServiceError& error) {
        Log::Error("The advertisements did not start: {}", error.what());
    }
}

void AdsManager::RequestAll() {
    if (adsUnits.empty()) {
        Log::Error("There is no ads units");
        return;
    }
    for (const Ref<AdsUnit> unit : adsUnits) {
        if (!unit) continue;
        if (unit->isReward) RequestRewardBasedVideo(unit->unitId());
        else RequestInterstitial(unit->unitId());
    }
}

void AdsManager::RequestInterstitial(const std::string& unitId) const {
    // An id leaves the list when it is shown, so one that is still listed has an advertisement
    // waiting and needs no load.
    if (!IsAdLloaded(unitId)) Provider().Load(Format::Interstitial, unitId);
}

void AdsManager::RequestRewardBasedVideo(const std::string& unitId) const {
    if (!IsRewardLloaded(unitId)) Provider().Load(Format::Rewarded, unitId);
}

void AdsManager::NetworkReachable() const {
    for (const Ref<AdsUnit> unit : adsUnits)
        if (unit) RequestRewardBasedVideo(unit->unitId());
}

void AdsManager::Display(Format format, const std::string& unitId) {
    // Taken off before the event and the show, so listeners to OnAdOpen no longer find it loaded
    // and the request made on closing is not skipped.
    RemoveFirst(LoadedOf(format), unitId);
    OnAdOpen.Raise(unitId);
    try {
        Provider().Show(format, unitId);
    } catch (const ServiceError& error) {
        Log::Error("The advertisement {} was not shown: {}", unitId, error.what());
    }
}

void AdsManager::Loaded(Format format, const std::string& unitId) {
    // A service that reports one load twice still leaves one advertisement to show.
    AddUnique(LoadedOf(format), unitId);
    // Raised once the id is listed, so a listener that asks IsAdLloaded gets the new answer. The
    // event itself carries no id.
    OnAdReady.Raise();
}

void AdsManager::Hidden(Format format, const std::string& unitId) {
    if (format == Format::Rewarded) return RewardClosed(unitId);
    RequestInterstitial(unitId);
    OnAdClosed.Raise(unitId);
}

void AdsManager::RewardReceived(const std::string& adUnitId, const std::string& /*label*/, float amount) {
    // Only passes the reward on; the next load waits for the advertisement to close.
    OnAdDisplayed.Raise(adUnitId, amount);
}

void AdsManager::RewardClosed(const std::string& unitId) {
    RequestRewardBasedVideo(unitId);
    OnAdClosed.Raise(unitId);
}

} // namespace bw::Quellor

namespace bw {

void AppTrackingTransparencyMono::OnCreate() { Scenes::Load(SceneNames::kPreMenu); }

void AppTrackingTransparencyExample::OnStart() { Scenes::Load(SceneNames::kPreMenu); }

} // namespace bw
