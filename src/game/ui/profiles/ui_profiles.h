#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"

#include <memory>

namespace bw {

class CloudPopup;
class Text;
class UICredits;
class UILanguageSelection;
class UIRestoreProfile;
class UINewProfile;
struct Profile;

/// The menu's first panel: the companies on this device, one row each, and a row for a new one while there is room.
/// On the very first run it gives way to the choice of language.
class UIProfiles : public UIPanel {
public:
    /// More companies than this leave no room for a new one.
    static constexpr int kMaxProfiles = 3;

    Template profilePrefab;    ///< A row carrying `UIProfile`.
    Template newProfilePrefab; ///< A button carrying `NewProfileButton`.
    Ref<Object> profilesList;
    Ref<UINewProfile> newProfilePanel;
    Ref<Object> restoringPanel, restoredPanel;
    Ref<Object> facebookButton;
    Ref<Text> facebookRewardLabel;
    Ref<UILanguageSelection> languagePanel;
    Ref<UIRestoreProfile> restoreLocalSavesPanel; ///< Hidden whenever the list is shown.
    Ref<CloudPopup> cloudPanel;
    Ref<UICredits> credits;
    std::vector<std::shared_ptr<Profile>> profiles; ///< As last shown.

    void RefreshList();
    void DeleteAll();
    /// Lists the companies of the stored list again.
    void RestoreProfile();
    void ShowCloudPanel();
    /// Sends the session's `cloudProfile` to the cloud slot.
    static void SaveTocloud();
    /// Lets the player pick a company of the cloud slot, which then joins the list.
    static void LoadFromCloud();
    void Build() override {}

private:
    void OnEnable() override;
    void AddNewProfileRow();
    void AddProfileRow(const std::shared_ptr<Profile>& profile);
};

/// The new-company row's button.
class NewProfileButton : public Component {
public:
    Ref<UIProfiles> profilesPanel;

    /// Opens the cloud popup to bring a company back, with no company chosen to send.
    void ShowCloudPopup();
};

/// Coin amounts as the menus write them: "5 000", in groups of three digits.
std::string GroupedDigits(long long value);

} // namespace bw
