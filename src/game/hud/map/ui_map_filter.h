#pragma once

#include "game/hud/map/map_icon_point.h"

namespace bw {

class Animator;
class Toggle;
class UIMap;

/// A toggle of the map screen that shows or hides the rows of some icon types.
class UIMapFilter : public Component {
public:
    Ref<Toggle> toggle; ///< On the same object.
    std::vector<MapIconPoint::MapIconType> types;
    Ref<Animator> animator; ///< "IsActive" gives the toggle its look.
    Ref<UIMap> uiMap;

    bool isActive();
    void SetActive(bool active);
    /// The toggle has changed: restyles it and shows or hides the rows.
    void ValueChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    Ref<Toggle> OwnToggle();
};

} // namespace bw
