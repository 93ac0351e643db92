#pragma once

#include "engine/scene/component.h"

#include <any>
#include <string>

namespace bw {

/// A full-screen screen. `ScreenManager` opens one at a time and calls `Build`; the older `UIManager` uses `Open` and
/// `Close` instead.
class UIPanel : public Component {
public:
    using Params = OrderedMap<std::string, std::any>;

    std::string scriptName;      ///< The name by which `UIManager` finds the panel.
    bool isStatic = false;       ///< `UIManager` neither queues it nor makes it the active panel.
    bool cantBack = false;       ///< `ScreenManager::Back` does nothing while it is open.
    bool isInHistory = true;     ///< It may be put on the back history when it closes.
    bool buildOnEnable = true;   ///< `ScreenManager` calls `Build` each time it opens the panel.
    Ref<Object> selectedElement; ///< The control that takes the focus on opening; remembered on closing.
    Params panelParams;

    /// Shows the first child.
    virtual void Open();
    void Open(Params params);
    /// Hides the first child.
    virtual void Close();
    /// Fills the panel from current data.
    virtual void Build() = 0;
};

} // namespace bw
