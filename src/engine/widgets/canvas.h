#pragma once

#include "engine/core/per_app.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

/// The root of a tree of widgets. It covers the screen, scaled so that it is never smaller than `referenceSize`.
class Canvas : public Widget {
public:
    Vec2 referenceSize{1280, 720};
    int sortOrder = 0; ///< A higher one is drawn later. Equal ones are drawn in the order in which they were enabled.
    float planeDistance = 100; ///< Between equal sort orders, the nearer canvas is on top.

    /// The enabled ones.
    static RefList<Canvas> BackToFront();

    /// Pixels to a unit.
    float scaleFactor() const;
    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline AppStatic<RefSet<Canvas>> live;
};

/// Fades, disables or lets pointers through everything on and below its object.
class WidgetGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointers = true;
};

/// Cuts off what lies below its object at the edges of its rectangle.
class ClipRect : public Widget {};

/// Keeps its rectangle to the part of the screen that no notch or rounded corner hides.
class SafeArea : public Widget {
private:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }
    void Fit();
};

} // namespace bw
