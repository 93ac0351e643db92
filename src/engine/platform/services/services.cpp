/*
 * Keeps one set of service providers for the application and hands out references to the ones in
 * use. The set starts out local; switching replaces all four slots together and leaves the screens
 * alone. Every accessor looks its slot up afresh, so a reference taken before a switch still
 * reaches the old provider, not the new one.
 */
#include "engine/platform/services/services.h"

#include "engine/core/per_app.h"
#include "engine/platform/services/local_game_services.h"
#include "engine/platform/services/local_providers.h"
#include "engine/platform/services/scripted_providers.h"
#include "engine/platform/services/service_screens.h"

namespace bw::Services {
namespace {

struct Providers {
    // Fills every slot at once, so the accessors below can dereference them without a null check.
    Providers() { UseLocal(); }

    template <class T>
    T& Install(std::shared_ptr<T>& slot, std::shared_ptr<T> provider) {
        // A provider that is replaced may still have replies on their way, so it lives as long as the application.
        if (slot) retired.push_back(slot);
        slot = std::move(provider);
        return *slot;
    }

    void UseLocal() {
        // `Install` deduces `T` from both arguments, so the new pointer is first converted to the
        // slot's interface type.
        Install(analytics, std::shared_ptr<AnalyticsProvider>(std::make_shared<LocalAnalytics>()));
        Install(social, std::shared_ptr<SocialProvider>(std::make_shared<LocalSocial>()));
        Install(gameServices, std::shared_ptr<GameServicesProvider>(std::make_shared<LocalGameServices>()));
        Install(ads, std::shared_ptr<AdsProvider>(std::make_shared<LocalAds>()));
    }

    template <class Scripted, class T>
    Scripted& InstallScripted(std::shared_ptr<T>& slot) {
        // Held by its concrete type so that the caller gets the scripting interface; the slot
        // shares ownership, which keeps the returned reference valid.
        auto scripted = std::make_shared<Scripted>();
        Install(slot, std::shared_ptr<T>(scripted));
        return *scripted;
    }

    std::shared_ptr<AnalyticsProvider> analytics;
    std::shared_ptr<SocialProvider> social;
    std::shared_ptr<GameServicesProvider> gameServices;
    std::shared_ptr<AdsProvider> ads;
    // A `shared_ptr<void>` still destroys its object as the type it was made with. Each switch
    // after construction adds four entries.
    std::vector<std::shared_ptr<void>> retired;
    std::unique_ptr<ServiceScreens> screens;
};

Providers& Current() { return PerApp<Providers>(); }

} // namespace

AnalyticsProvider& Analytics() { return *Current().analytics; }
SocialProvider& Social() { return *Current().social; }
GameServicesProvider& GameServices() { return *Current().gameServices; }
AdsProvider& Ads() { return *Current().ads; }

Scripted UseScripted() {
    Providers& providers = Current();
    return {providers.InstallScripted<ScriptedAnalytics>(providers.analytics),
            providers.InstallScripted<ScriptedSocial>(providers.social),
            providers.InstallScripted<ScriptedGameServices>(providers.gameServices),
            providers.InstallScripted<ScriptedAds>(providers.ads)};
}

void UseLocal() { Current().UseLocal(); }

ServiceScreens* Screens() { return Current().screens.get(); }
void SetScreens(std::unique_ptr<ServiceScreens> screens) { Current().screens = std::move(screens); }

} // namespace bw::Services
