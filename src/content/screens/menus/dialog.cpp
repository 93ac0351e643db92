#include "content/screens/menus/dialog.h"

#include "content/screens/kit/frames.h"
#include "game/ui/frame/modal_window.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kDialogWidth = 600;

/// A button of the dialog's row, which shares the row with the others.
/// The answer that changes nothing also answers the action "Back", so that a dialog opened by a key can be left by one.
Template DialogButton(std::string name, Look look, bool answersBack = false) {
    return Template(std::move(name), [look, answersBack](Object& root) {
        UIButton& button = Grow(TextButton(root, {}, look));
        root.Add<ModalWindowButton>().buttonLabel = button.object().Find("Label")->Get<Text>();
        if (answersBack) Shortcut(button, "Back", anchor::kBottomRight);
    });
}

} // namespace

const Template& DialogYesButton() {
    static const Template button = DialogButton("Yes", Look::Primary);
    return button;
}

const Template& DialogNoButton() {
    static const Template button = DialogButton("No", Look::Secondary, true);
    return button;
}

const Template& DialogDangerButton() {
    static const Template button = DialogButton("Danger", Look::Danger);
    return button;
}

ModalWindow& BuildModalWindow(Object& canvas) {
    WidgetRect& holder = Cover({canvas, "ModalWindow"});
    auto& window = holder.object().Add<ModalWindow>();
    const Dialog frame = DialogFrame({holder, "Window"}, kDialogWidth);
    window.windowContainer = frame.root;
    window.header = Value({frame.card, "Header"}, kTitle);
    window.description = Value({frame.card, "Description"}, kBody, kMutedInk);
    window.buttonsContainer = Row({frame.card, "Buttons"}, kM).object();
    window.defaultYesButtonPrefab = DialogYesButton();
    window.defaultNoButtonPrefab = DialogNoButton();
    frame.root.SetActive(false);
    return window;
}

} // namespace bw::screens
