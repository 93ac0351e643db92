#pragma once

#include "engine/scene/template.h"
#include "engine/widgets/widget_event.h"
#include "game/ui/frame/click_action.h"

namespace bw {

/// A dialog that a screen declares. A click on the control that carries it fills and shows the shared dialog.
class ModalWindowUI : public ClickAction {
public:
    struct ButtonData {
        bool active = true;
        std::string buttonID;
        Template buttonPrefab;   ///< Without one, the dialog's `defaultYesButtonPrefab`.
        std::string buttonLabel; ///< A term.
        WidgetEvent<> buttonEvents;
    };

    std::string headerText;       ///< A term.
    std::string descriptionText;  ///< A term.
    Ref<Object> conditionsObject; ///< While an `IValidator` on or below it is satisfied, the dialog stays hidden.
    std::vector<ButtonData> buttons;

    /// Shows a term that has no translation as it stands.
    void OnClick() override;
    void ShwoWindow();

private:
    void Present(std::string_view header, std::string_view description);
};

} // namespace bw
