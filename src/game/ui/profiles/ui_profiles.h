#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"

#include <memory>

namespace bw {

class Text;
class UILanguageSelection;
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
    std::vector<std::shared_ptr<Profile>> profiles; ///< As last shown.

    void RefreshList();
    void DeleteAll();
    /// Lists the companies of the stored list again.
    void RestoreProfile();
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
};

/// Coin amounts as the menus write them: "5 000", in groups of three digits.
std::string GroupedDigits(long long value);

} // namespace bw
