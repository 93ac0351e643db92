#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

#include <memory>
#include <vector>

namespace bw {

class Animator;
class Image;
class Selectable;
class Text;
class UIProfiles;
class UIRestoreProfile;
struct Profile;

/// One company of the profile list. A damaged company is shown as such, and cannot be entered.
class UIProfile : public Component, public HoverHandler, public PressHandler {
public:
    enum class ProfileAnimatorState {
        NORMAL = 0,
        HIGHLIGHTED = 1,
        PRESSED = 2,
        DELETE_NORMAL = 3,
        DELETE_HIGHLIGHTED = 4,
        DELETE_PRESSED = 5
    };

    /// The sheet of the faces that a company may wear, by the names that its save keeps.
    static constexpr std::string_view kAvatarSheet = "avatars";

    Ref<Image> avatar;
    Ref<Text> profileName, saveDate, coins;
    Ref<Object> saveDetails;      ///< The date and the coins.
    Ref<Object> damagedNotice;    ///< Shown in their place for a company whose files cannot be read.
    Ref<Selectable> enterControl; ///< Not interactable for a damaged company.
    std::shared_ptr<Profile> profile;
    Ref<UIProfiles> profilesPanel;
    Ref<Object> cloudButton;
    Ref<UIRestoreProfile> restoreProfile;
    std::vector<std::shared_ptr<Profile>> previousSaves; ///< The backups' headers, read on first use.

    std::string normalState = "normal";
    std::string highlightedState = "highlighted";
    std::string pressedState = "pressed";
    std::string deleteHighlightedState = "deleteHighlighted";
    std::string deletePressedState = "deletePressed";

    void Build();
    void CheckUserState();
    void SetState(ProfileAnimatorState state);
    /// Makes this the session's company; the row's control then loads the level. Refused for a damaged company.
    void SetProfile();
    void DeleteProfile();
    /// Reads the company's files again.
    void RestoreProfile();
    /// Opens the company's backups in place of the list.
    void PrintBackupProfile();
    /// Opens the cloud popup to send this company.
    void ShowCloudPopup();

    void OnDeleteEnter() { SetState(ProfileAnimatorState::DELETE_HIGHLIGHTED); }
    void OnDeletePressed() { SetState(ProfileAnimatorState::DELETE_PRESSED); }
    void OnDeleteExit() { SetState(ProfileAnimatorState::HIGHLIGHTED); }

    void OnPointerEnter(const PointerEvent& /*event*/) override { SetState(ProfileAnimatorState::HIGHLIGHTED); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetState(ProfileAnimatorState::NORMAL); }
    void OnPointerDown(const PointerEvent& /*event*/) override { SetState(ProfileAnimatorState::PRESSED); }

private:
    void OnEnable() override;

    Ref<Animator> animator;
};

/// Hands the pointer on the row's delete control to the row, for its look.
class UIDeleteProfile : public Component, public HoverHandler, public PressHandler {
public:
    Ref<UIProfile> profile;

    void OnPointerEnter(const PointerEvent& /*event*/) override { profile->OnDeleteEnter(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { profile->OnDeleteExit(); }
    void OnPointerDown(const PointerEvent& /*event*/) override { profile->OnDeletePressed(); }
};

} // namespace bw
