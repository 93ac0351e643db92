#pragma once

#include "content/screens/kit/basics.h"

namespace bw {
class CloudPopup;
class Object;
class UICredits;
class UILanguageSelection;
class UIRestoreProfile;
class UIProfiles;
class UISettings;
} // namespace bw

// The settings with the credits, reached from the menu and the pause panel, and the menu's backups and cloud slot.
namespace bw::screens {

/// Builds the settings and the credits on `canvas`, hidden. Their back buttons show `returnTo` again. Only the game
/// has the tutorial's pages to replay.
UISettings& BuildSettings(Object& canvas, UILanguageSelection& language, Object& returnTo, bool offersReplay);
UICredits& BuildCredits(Object& canvas, Object& returnTo);
/// Its close control shows `profiles` again.
UIRestoreProfile& BuildRestorePanel(Object& canvas, Object& profiles);
CloudPopup& BuildCloudPopup(Object& canvas, Object& profiles);

/// Gives the menu's profile list its settings, backups and cloud popup, with the buttons in its header that open them.
void AddMenuExtras(Object& canvas, UIProfiles& profiles, UILanguageSelection& language);

/// The screens that announce a running season, each shown once as the level starts.
void BuildSeasonScreens(Slot slot);

/// Hides `panel` and shows `opener` in its place: the way to a panel that the screen manager does not keep.
void OpenFrom(Object& opener, Object& panel);

} // namespace bw::screens
