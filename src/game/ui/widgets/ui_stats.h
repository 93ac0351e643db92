#pragma once

#include "game/ui/frame/ui_panel.h"

namespace bw {

/// A statistics panel, which its scene fills.
class UIStats : public UIPanel {
public:
    void Build() override {}
};

} // namespace bw
