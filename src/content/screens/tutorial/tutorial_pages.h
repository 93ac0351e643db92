#pragma once

#include "game/ui/tutorial/tutorial_ui.h"

namespace bw::screens {

/// The tutorial's pages, page n at index n. The game announces them by these numbers, so their order is fixed.
std::vector<TutorialUI::TutorialPageData> TutorialPages();

} // namespace bw::screens
