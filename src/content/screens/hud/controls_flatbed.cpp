#include "content/screens/hud/driving_sets.h"

#include "game/hud/driving/machine_indicators.h"

namespace bw::screens {

void BuildFlatbedControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "Flatbed", "Flatbed");
    DrivingControls(set, {});
    // Folds the side panels down or up; the icon shows how they stand once the truck has stopped.
    ButtonEvents& panels = ActButton(TapButton({set, "Panels"}, "Platforms", "panels-up", "Act"), 0);
    auto& icon = panels.object().Add<UIFlatbedButton>();
    icon.eventName = panels.eventName;
    icon.keyName = "Act";
    UIButton& button = *panels.Get<UIButton>();
    icon.button = button;
    Image& face = *button.targetGraphic.As<Image>();
    icon.closed = face.object().Find("Pictogram")->Get<Image>();
    Image& open =
        Picture({face, "Open"}, Sprite::Pictogram("panels-down"), icon.closed->rect().sizeDelta(), theme::kInk);
    open.object().SetActive(false);
    icon.open = open;
    button.onClick.authored.Add(&icon, &UIFlatbedButton::KeyUp);
}

} // namespace bw::screens
