#pragma once

#include "engine/core/per_app.h"
#include "engine/platform/services/ads_provider.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace bw {

/// A place in the game where an advertisement may be shown.
class AdsUnit : public Asset {
public:
    std::string unitName; ///< "Menu" or "AfterSummary".
    std::string androidUnitId;
    bool isReward = false;

    const std::string& unitId() const { return androidUnitId; }
};

class AdsManagerSettings : public Asset {
public:
    std::string key;
    std::vector<std::string> testDevices;
};

namespace Quellor {

/// Keeps an advertisement loaded for every unit, and shows one on request.
class AdsManager : public Component {
public:
    using AdReadyAction = Event<>::Callback;
    using AdOpenAction = Event<const std::string&>::Callback;
    using AdClosedAction = Event<const std::string&>::Callback;
    using AdDisplayedAction = Event<const std::string&, float>::Callback;

    static Ref<AdsManager> Instance();

    // The text is the unit's id.
    static inline StaticEvent<> OnAdReady;
    static inline StaticEvent<const std::string&> OnAdOpen;
    static inline StaticEvent<const std::string&> OnAdClosed;
    static inline StaticEvent<const std::string&, float> OnAdDisplayed; ///< A reward has been granted.
    // Nothing sets or reads these: the events above carry every change.
    static inline AppStatic<bool> IsAdDisplayed, IsAdClosed, IsAdOpened;
    static inline StaticEvent<> OnAdOpened;

    Ref<AdsManagerSettings> adsSettings;
    RefList<AdsUnit> adsUnits;

    /// Shows the interstitial of the unit of that name, if there is a manager and such a unit.
    static void DisplayUnit(std::string_view unitName);

    Ref<AdsUnit> GetAdUnitByName(std::string_view name) const;
    Ref<AdsUnit> GetAdUnitByID(std::string_view unitId) const;
    bool IsAdLloaded(const std::string& unitId) const { return Contains(loadedAds, unitId); }
    bool IsRewardLloaded(const std::string& unitId) const { return Contains(loadedRewards, unitId); }
    static int GetRewardInfo(const std::string& /*unitId*/) { return 0; }

    void RequestInterstitial(const std::string& unitId) const;
    void RequestRewardBasedVideo(const std::string& unitId) const;
    /// Requests a rewarded advertisement for every unit.
    void NetworkReachable() const;
    void DisplayInterstitialAd(const std::string& unitId) { Display(Format::Interstitial, unitId); }
    void DisplayRewardAd(const std::string& unitId) { Display(Format::Rewarded, unitId); }
    void RewardReceived(const std::string& adUnitId, const std::string& label, float amount);
    void RewardClosed(const std::string& unitId);

private:
    using Format = AdsProvider::Format;

    void OnCreate() override { object().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnStart() override;
    void RequestAll();
    void Display(Format format, const std::string& unitId);
    void Loaded(Format format, const std::string& unitId);
    void Hidden(Format format, const std::string& unitId);
    std::vector<std::string>& LoadedOf(Format format) { return format == Format::Rewarded ? loadedRewards : loadedAds; }

    std::vector<std::string> loadedAds;
    std::vector<std::string> loadedRewards;
};

} // namespace Quellor

/// The boot scene's one component. This platform asks for no permission to track, so it goes straight on.
class AppTrackingTransparencyMono : public Component {
    void OnCreate() override;
};

/// A boot scene's component that goes on to "PreMenu" once started rather than when it wakes, so that the rest of
/// its scene has woken first.
class AppTrackingTransparencyExample : public Component {
    void OnStart() override;
};

} // namespace bw
