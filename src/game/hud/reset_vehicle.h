#pragma once

#include "game/ui/frame/modal_window_ui.h"

namespace bw {

class Image;
class OnMapArea;
class Vehicle;

/// The reset button of the driving HUD and its dialog: put a stuck machine back on the nearest road, or have it
/// delivered to the tracked site for a fee. Each choice reports only what actually happened.
class ResetVehicle : public Component {
public:
    Ref<Object> iconContainer;
    Ref<Image> icon;
    Ref<ModalWindowUI> modalWindow;

    void RoadReset();
    void ConstructionReset();
    void ChangeModalWindow();
    void ChangeModalWindowOnMapArea(Ref<OnMapArea> /*area*/) { ChangeModalWindow(); }
    void ChangeModalWindowOnMapAreaBool(Ref<OnMapArea> /*area*/, bool /*refresh*/) { ChangeModalWindow(); }
    void ChangeModalWindowTransform(Ref<Transform> /*transform*/) { ChangeModalWindow(); }
    void VehicleChanged(Vehicle& vehicle);

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine ResetBehindFade(Ref<Vehicle> vehicle);
    /// The site delivery, "construction", is the dialog's first button. Looked up each time: the list can be replaced.
    ModalWindowUI::ButtonData* buttonData() const;
};

/// A button that sends the driven machine to the base for nothing, or to the tracked site for a fixed fee. It acts
/// on the button's click, so that its key and controller binding work it as a finger does.
class MoveToDestination : public ClickAction {
public:
    /// What the trip to the site costs, whatever the configuration says a delivery costs.
    static constexpr int kSiteTripPrice = 200;

    bool moveToBase = false;

    void OnClick() override;
};

} // namespace bw
