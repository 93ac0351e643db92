#pragma once

#include "engine/platform/preferences.h"

namespace bw {

/// The preference store, under the name by which the session knows it.
namespace QLPlayerPrefs = Preferences;

} // namespace bw
