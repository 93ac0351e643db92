#pragma once

#include "engine/platform/services/ads_provider.h"
#include "engine/platform/services/analytics_provider.h"
#include "engine/platform/services/game_services_provider.h"
#include "engine/platform/services/social_provider.h"

#include <memory>

namespace bw {

class ScriptedAds;
class ScriptedAnalytics;
class ScriptedGameServices;
class ScriptedSocial;
class ServiceScreens;

/// The providers of the outside services that the running application uses. Unless it is told otherwise, it uses the
/// local ones, which open no network connection.
namespace Services {

AnalyticsProvider& Analytics();
SocialProvider& Social();
GameServicesProvider& GameServices();
AdsProvider& Ads();

/// Recorders that answer as they are told, in place of whatever was in use.
struct Scripted {
    ScriptedAnalytics& analytics;
    ScriptedSocial& social;
    ScriptedGameServices& gameServices;
    ScriptedAds& ads;
};
Scripted UseScripted();
void UseLocal();

/// The screens that a provider without screens of its own shows. Null until the game's content has set them.
ServiceScreens* Screens();
void SetScreens(std::unique_ptr<ServiceScreens> screens);

} // namespace Services

} // namespace bw
