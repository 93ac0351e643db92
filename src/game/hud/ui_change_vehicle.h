#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

class Animator;
class Image;
class ScrollView;
class Toggle;
class UIText;
class UIChangeVehicle;
class Vehicle;

/// One icon of the vehicle switcher. Lifting the finger without having dragged switches to its vehicle, so that a
/// drag that scrolls the strip never does.
class UIChangeVehicleItem : public Component, public PressHandler, public DragHandler {
public:
    Ref<Vehicle> vehicle;
    Ref<UIChangeVehicle> vehiclesList;
    Ref<Image> icon, arrow; ///< `arrow` marks the vehicle that the tracked step needs.
    Ref<UIText> vehicleName;
    bool isDrag = false;

    /// Shows the vehicle's icon, where its catalogue names one that exists, and its name.
    void Build();
    void ChangeVehicle();

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { isDrag = false; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& /*event*/) override { isDrag = true; }
};

/// The strip of the vehicles that the player may drive now, opened by a toggle on the HUD. It points out the vehicle
/// that the tracked site's step needs, and lights a hint while there is one.
class UIChangeVehicle : public Component {
public:
    /// Canvas units of one icon; the strip shows at most `kShownIcons` and scrolls for more.
    static constexpr float kIconWidth = 135;
    static constexpr int kShownIcons = 4;

    Ref<Toggle> toggle;
    Ref<WidgetRect> vehiclesList;
    Ref<Object> vehiclesContainer;
    Template vehicleItemPrefab;
    Ref<Image> backgroundImage, changeRequiredByQuest;
    Ref<ScrollView> scrollRect;
    Ref<Animator> animator;

    void ToggleChanged();
    void ChangeVehicle(Vehicle& vehicle);
    /// Whether the pointer is over something that is not part of the switcher.
    bool IsOutside(Vec2 pointer) const;
    /// Where the strip scrolls to put the needed icon in view: its place less one and a half, over the hidden rest.
    static float ScrollTowards(int needed, int icons);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Open();
    void Close();
    UIChangeVehicleItem& AddIcon(Vehicle& vehicle);
};

} // namespace bw
