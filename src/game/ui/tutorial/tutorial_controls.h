#pragma once

#include "engine/input/input.h"

#include <string>
#include <string_view>

namespace bw {

/// Writes the keys or buttons of the device in use into a page's text, where it names an action of the bindings as
/// "{Map}". Empty when the device has no binding for one of them, so that the page can say it in another way.
std::string NameControls(std::string_view text, InputDevice device);

} // namespace bw
