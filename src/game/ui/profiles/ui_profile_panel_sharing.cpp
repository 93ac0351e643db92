// The company panel's ways to the social networks. None of them waits for an answer.
#include "game/ui/profiles/ui_profile_panel.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/facebook_manager.h"
#include "game/session/records/profile.h"

namespace bw {
namespace {

// Zero stands in when no company is loaded, so sharing and reporting still have a number to send.
int CompanyValue() { return Profile::Current() ? Profile::Current()->GetCompanyValue() : 0; }

} // namespace

void UIProfilePanel::InviteFriends() {
    if (const Ref<FacebookManager> social = FacebookManager::Instance()) social->Invite(object());
}

void UIProfilePanel::LoginOnFacebook() {
    // Read once, so that the logged value and the decision below cannot differ.
    const bool loggedIn = FacebookManager::IsLoggedIn();
    Log::Info("BeforeLogin {}", loggedIn);
    if (loggedIn) {
        Log::Info("already logged in");
        return;
    }
    Log::Info("UIProfilePanel LoginOnFacebook");
    if (const Ref<FacebookManager> social = FacebookManager::Instance()) social->Login();
}

void UIProfilePanel::ShareOnFacebook() {
    if (const Ref<FacebookManager> social = FacebookManager::Instance())
        social->Publish(std::to_string(CompanyValue()));
    // Runs with or without a FacebookManager and does not wait for Publish's outcome, so it
    // records the request, not a finished post.
    ReportShare();
}

void UIProfilePanel::ShareOnTwitter() {
    // With no page set nothing opens, but the share is still reported below.
    if (!shortMessagePage.empty()) {
        const std::string message = FacebookManager::ScoreMessage(std::to_string(CompanyValue()));
        Device::OpenUrl(Http::WithQuery(shortMessagePage + "/intent/tweet", {{"text", message}}));
    }
    ReportShare();
}

void UIProfilePanel::ReportShare() const {
    std::string character = "Unknown";
    // The label's text takes precedence over the stored name, even when it is empty. "Unknown"
    // remains only when there is neither a label nor a current company.
    if (profileName) character = profileName->text();
    else if (Profile::Current()) character = Profile::Current()->userName;
    QLAnalytics::LogShare(CompanyValue(), character);
}

} // namespace bw
