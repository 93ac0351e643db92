#pragma once

#include "engine/scene/component.h"

namespace bw {

class ScrollView;
class WidgetRect;

/// Zooms a scroll view's content between the scale at which it just covers the view and a fixed greatest one, on the
/// wheel or the mapped axis "Scroll", and keeps it covering the view.
class ScrollViewZoom : public Component {
public:
    float currentScale = 1;
    float maxScale = 1;
    float zoomSpeed = 0.1f;    ///< Scale a unit of the axis.
    Ref<WidgetRect> toCompare; ///< The view, whose size sets the least scale.
    float factor = 1;          ///< Of the least scale.
    Ref<Object> contentUpRight, contentDownLeft;       ///< Markers at the content's corners.
    Ref<Object> scrollRectUpRight, scrollRectDownLeft; ///< And at the view's.
    Ref<Object> objectToScale;                          ///< The point about which the content scales.
    int framesPerZoomRefresh = 1;                      ///< The axis is read every so many frames.
    float minScale = 1;                                ///< Worked out by `Recalculate`.

    void Zoom(float increment);
    void Recalculate();
    /// Brings a thing that lies in the content to this component's place.
    void LookAt(const Object& target);
    /// Moves the content so that no gap shows between it and the view's edges.
    void SetCorrectPosition();
    void scale();
    void keepCurrentScaleAtBounds();

private:
    void OnEnable() override { Recalculate(); }
    void OnFrame() override;

    Ref<WidgetRect> Content() const;
};

} // namespace bw
