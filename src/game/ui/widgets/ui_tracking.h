#pragma once

#include "engine/scene/component.h"

namespace bw {

class UIButton;

/// Tabs: brings one panel to the front, and disables the button of the same index.
class UITracking : public Component {
public:
    RefList<Object> panels;
    RefList<UIButton> buttons;

    void SetActive(Ref<Object> panel);
};

} // namespace bw
