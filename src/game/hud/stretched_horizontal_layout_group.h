#pragma once

#include "engine/widgets/layout/layout_group.h"

namespace bw {

/// A row whose children without a width of their own share what the others leave, equally. The share ignores the
/// padding and the spacing, as the bars that use it were drawn for.
class StretchedHorizontalLayoutGroup : public HorizontalLayout {
public:
    void Arrange(int axis) override;
};

} // namespace bw
