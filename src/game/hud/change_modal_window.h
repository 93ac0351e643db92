#pragma once

#include "game/ui/frame/modal_window_ui.h"

namespace bw {

/// Rewrites a declared dialog with another header, description and buttons.
class ChangeModalWindow : public Component {
public:
    Ref<ModalWindowUI> reminder;
    std::vector<ModalWindowUI::ButtonData> buttons;
    std::string newHeaderText = "Do you want your company to be named: ";
    std::string newDescr = "Do you want your company to be named: ";

    void Change() {
        reminder->headerText = newHeaderText;
        reminder->descriptionText = newDescr;
        reminder->buttons = buttons;
    }
};

} // namespace bw
