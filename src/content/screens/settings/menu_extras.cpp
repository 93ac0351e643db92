/*
 * Adds the settings, credits, backups and cloud pages to the menu's canvas and links them to the
 * company list, which needs to be built already. Two further buttons go into the header of that
 * list.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/settings/settings_screens.h"
#include "game/ui/profiles/cloud_popup.h"
#include "game/ui/profiles/ui_profiles.h"
#include "game/ui/profiles/ui_restore_profile.h"
#include "game/ui/settings/ui_credits.h"
#include "game/ui/settings/ui_settings.h"

namespace bw::screens {

void AddMenuExtras(Object& canvas, UIProfiles& profiles, UILanguageSelection& language) {
    Object& list = profiles.object();
    // No replay of the tutorial is offered here, unlike in the pause page.
    UISettings& settings = BuildSettings(canvas, language, list, false);
    // BuildSettings makes the credits page as well, so this search by name has to come after it.
    profiles.credits = settings.object().root().Find("Credits")->Get<UICredits>();
    profiles.restoreLocalSavesPanel = BuildRestorePanel(canvas, list);
    profiles.cloudPanel = BuildCloudPopup(canvas, list);

    // The path must match the objects that FullPage makes, since the result is used at once.
    HorizontalLayout& header = *list.Find("Safe/Header")->Get<HorizontalLayout>();
    UIButton& fromCloud = IconButton({header, "FromCloud"}, "cloud-download", Look::Quiet);
    auto& restore = fromCloud.object().Add<NewProfileButton>();
    restore.profilesPanel = profiles;
    fromCloud.onClick.authored.Add(&restore, &NewProfileButton::ShowCloudPopup);
    Object& shown = settings.object();
    IconButton({header, "Settings"}, "settings", Look::Quiet).onClick.authored.Add(&profiles, [&list, &shown] {
        OpenFrom(list, shown);
    });
}

} // namespace bw::screens
