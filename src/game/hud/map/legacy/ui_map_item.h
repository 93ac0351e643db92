#pragma once

#include "engine/scene/component.h"

namespace bw {

class Image;
class Text;
class UIMapPlot;
class WidgetRect;

/// An entry of one of the older map's side lists.
class UIMapItem : public Component {
public:
    Ref<WidgetRect> itemMapObject; ///< Its icon on the picture.
    Ref<Text> itemName;
    Ref<Image> itemIcon;
};

/// A side-list entry of a site, which tracks it when tapped.
class UIMapTrackableProject : public UIMapItem {
public:
    Ref<UIMapPlot> plot; ///< Its marker on the picture.
    Ref<Image> trackingIcon;
    Ref<Object> trackingIconOn, trackingIconOff;

    bool isSelected() const { return _isSelected; }
    void SetSelected(bool selected);

    void Build();
    void SelectProject();

private:
    bool _isSelected = false;
};

} // namespace bw
