#pragma once

#include <string>
#include <string_view>

namespace bw {
class Object;
class ScreenManager;
class UILanguageSelection;
class UINewProfile;
class UIProfiles;
} // namespace bw

// The menu's panels: the companies, a new company, and the first run's choice of language.
namespace bw::screens {

UIProfiles& BuildProfileList(Object& canvas, UINewProfile& newProfile, UILanguageSelection& language);
UINewProfile& BuildNewProfile(Object& canvas, ScreenManager& screens);
UILanguageSelection& BuildLanguageSelection(Object& canvas);
/// Each language by its own name, so that a player who cannot read the current one still finds theirs.
std::string NativeName(std::string_view language);

} // namespace bw::screens
