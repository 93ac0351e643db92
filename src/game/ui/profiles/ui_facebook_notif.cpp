/*
 * Rewires its buttons so that both lead to the profile panel, the login one after asking for a
 * sign-in, and moves on by itself if the player is already signed in when it is enabled.
 */
#include "game/ui/profiles/ui_facebook_notif.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/facebook_manager.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/profiles/ui_profiles.h"

namespace bw {

void UIFacebookNotif::OnCreate() {
    if (loginButt && FacebookManager::Instance()) {
        // Handlers already on the button are dropped before this one is added; with no
        // `FacebookManager` at creation the button is left as it was.
        loginButt->onClick.Clear();
        loginButt->onClick.Add(this, [this] {
            if (const Ref<FacebookManager> social = FacebookManager::Instance()) social->Login();
            // Follows at once, without checking what `Login` led to.
            ShowProfiles();
        });
    }
    if (skippButt) {
        skippButt->onClick.Clear();
        skippButt->onClick.Add(this, &UIFacebookNotif::ShowProfiles);
    }
    const Ref<GameController> session = GameController::Instance();
    if (rewardText && session) rewardText->SetText(GroupedDigits(session->environmentConfiguration.facebookLoginRewerd));
    object().SetSiblingIndex(object().parent() ? object().parent()->childCount() : 0);
}

void UIFacebookNotif::OnEnable() {
    const Ref<QLAnalytics> analytics = QLAnalytics::Instance();
    if (analytics && analytics->isLoggedIn) ShowProfiles();
}

void UIFacebookNotif::ShowProfiles() {
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    if (!screens) return;
    const Ref<UIPanel> next = profilesPanel ? profilesPanel : screens->initiallyOpen;
    // `OpenPanel` leaves the earlier panel alone, so this has to come first.
    screens->ClosePanel(true);
    if (next) screens->OpenPanel(*next);
}

} // namespace bw
