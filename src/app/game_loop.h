#pragma once

#include "app/application.h"
#include "engine/platform/window.h"

namespace bw {

/// Opens the window and plays until it is closed. Throws, with a plain line, when it cannot start.
void PlayInWindow(const Window::Settings& windowSettings, const Application::Settings& settings);

} // namespace bw
