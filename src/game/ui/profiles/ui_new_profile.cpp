/*
 * Creates a company in one pass: check the name, fill a `Profile`, save it, make it the session's
 * current one and load the town. A blank name leads to the reminder instead, and after enough
 * attempts to a suggested name, which takes the same path once accepted. A failed save stops
 * before the town and tells the player.
 */
#include "game/ui/profiles/ui_new_profile.h"

#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/hud/change_modal_window.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/game_controller.h"
#include "game/session/level/load_scene.h"
#include "game/session/storage/profiles.h"
#include "game/ui/profiles/ui_profiles.h"
#include "game/ui/startup/ui_pause.h"

namespace bw {
namespace {

std::string ChosenAvatar(const std::vector<std::string>& avatars, Ref<PagedView> scroll) {
    if (avatars.empty()) return {};
    const int page = scroll ? scroll->currentPage() : 0;
    // A page past the end takes the last avatar: with 4 avatars, page 6 gives index 3. The list
    // must not be empty here, as the clamp needs an upper bound of at least 0.
    return avatars[std::size_t(std::clamp(page, 0, Count(avatars) - 1))];
}

int StartCoins(const EnvironmentConfiguration& configuration) {
    const Ref<QLAnalytics> analytics = QLAnalytics::Instance();
    const bool signedIn = analytics && analytics->isLoggedIn;
    // With 1000 start coins and a reward of 250, a signed-in player begins with 1250.
    return configuration.startCoinsValue + (signedIn ? configuration.facebookLoginRewerd : 0);
}

} // namespace

void UINewProfile::OnEnable() {
    if (input) input->SetText("");
    if (cloudHintText) cloudHintText->SetActive(false);
    // The search includes inactive objects, since the profile list may be hidden at this point.
    if (!uiProfiles) uiProfiles = FindFirst<UIProfiles>(Inactive::Include);
}

bool UINewProfile::Validate() { return input && !Trim(input->text()).empty(); }

void UINewProfile::CreateProfile() {
    if (Validate()) CreateAndEnter();
    else RemindOfName();
}

void UINewProfile::CreateAndEnter() {
    const Ref<GameController> session = GameController::Instance();
    auto profile = std::make_shared<Profile>();
    // `input` exists here, since `CreateProfile` calls this only after `Validate`.
    profile->userName = input->text(); // As typed: the blanks around it are the player's choice.
    profile->userAvatar = ChosenAvatar(avatars, scroll);
    profile->profileData.coins = session ? StartCoins(session->environmentConfiguration) : 0;
    // Saved once only before the town: a second save would count it as a game that has been played.
    if (!session || !Profiles::Instance().SaveProfile(profile)) {
        if (session) session->currentProfile = nullptr;
        StartRoutine(TellSaveFailedAfterClick());
        return;
    }
    session->currentProfile = profile;
    if (enterTown) enterTown->Load();
}

Routine UINewProfile::TellSaveFailedAfterClick() {
    // The create control's declared reminder refills the shared dialog later in the same click.
    co_await EndOfFrame();
    TellSaveFailed();
}

void UINewProfile::RemindOfName() {
    // With a limit of 1, the first blank attempt only counts and the second adds the suggestion.
    // `suggested` keeps the name from being appended twice.
    if (!suggested && viewsCounter >= maxUnsuccessfulValidations && reminder) {
        suggested = true;
        reminder->newHeaderText += GetSuggestedName();
        reminder->Change();
    }
    ++viewsCounter;
}

std::string UINewProfile::GetSuggestedName() const {
    // Two companies in the list give "Company no. 3"; with no list the number is 1.
    const int number = uiProfiles ? Count(uiProfiles->profiles) + 1 : 1;
    return "Company no. " + std::to_string(number);
}

void UINewProfile::AcceptSuggestedName() {
    if (input) input->SetText(GetSuggestedName());
    CreateProfile();
}

} // namespace bw
