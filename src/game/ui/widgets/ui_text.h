#pragma once

#include "engine/widgets/graphics/text.h"

namespace bw {

/// A text that may be shown in capitals.
class UIText : public Text {
public:
    using Text::Text;

    bool m_upperCase() const { return style().upperCase; }
    void SetUpperCase(bool upperCase) {
        TextStyle changed = style();
        changed.upperCase = upperCase;
        SetStyle(changed);
    }
};

} // namespace bw
