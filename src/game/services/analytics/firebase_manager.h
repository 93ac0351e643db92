#pragma once

#include "engine/platform/services/analytics_provider.h"
#include "engine/scene/component.h"

namespace bw {

/// Brings the analytics service up, announces once that it is ready, and fetches the remote configuration.
class FirebaseManager : public Component {
public:
    /// Every so many level starts show an advertisement.
    static constexpr std::string_view kAdEveryViews = "AD_EVERY_VIEWS";

    using FirebaseReadyAction = Event<>::Callback;

    static Ref<FirebaseManager> Instance();
    static inline StaticEvent<> OnFirebaseReady;

    void Init();
    bool IsInitialized() const { return mIsInitialized; }
    /// 0 for a key that has neither a default nor a fetched value.
    static int GetRemoteValue(std::string_view keyName);

private:
    void OnCreate() override { object().KeepAcrossScenes(); }
    void OnFrame() override;
    void CheckDependencies(bool mayFix);
    void DependenciesChecked(const std::string& status);
    void CheckAgain();
    void DependenciesFixed(const std::string& status);
    void Fetch();
    void FetchComplete(const AnalyticsProvider::FetchResult& result);

    /// Providers answer on the main thread, so the flag needs no lock.
    bool mIsInitialized = false;
    bool mIsCalled = false;
};

} // namespace bw
