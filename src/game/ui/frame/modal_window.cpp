#include "game/ui/frame/modal_window.h"

#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/ui/frame/rows.h"

#include <fmt/format.h>

namespace bw {

void ModalWindowButton::SetLabel(std::string_view label) {
    if (buttonLabel) buttonLabel->SetText(label);
}

void ModalWindowButton::OnClick() {
    // The vehicle-reset dialog's buttons tell of the reset only once it has gone ahead, which is for the reset to
    // decide: a refused reset must not be announced here.
    buttonEvent.Raise();
    if (const Ref<ModalWindow> window = ModalWindow::Instance()) window->Hide();
}

Ref<ModalWindow> ModalWindow::Instance() {
    // Looked up on every call: each scene that shows dialogs has its own, and the menu and the HUD come and go.
    return FindFirst<ModalWindow>();
}

void ModalWindow::Initialize() {
    if (buttonsContainer) ClearRows(*buttonsContainer);
    if (icon) icon->sprite = nullptr;
    if (header) header->SetText("");
    if (description) description->object().SetActive(false);
    buttonsList.clear();
}

void ModalWindow::SetHeader(std::string_view text) {
    if (header) header->SetText(text);
}

void ModalWindow::SetDescription(std::string_view text) {
    if (!description) return;
    if (!text.empty()) description->SetText(text);
    description->object().SetActive(!text.empty());
}

void ModalWindow::SetIcon(Ref<Sprite> sprite) {
    if (icon) icon->sprite = sprite;
}

ModalWindowButton& ModalWindow::AddButton(const Template& buttonTemplate, std::string_view label,
                                          const std::optional<WidgetEvent<>>& events, std::string_view id) {
    if (!id.empty() && buttonsList.Contains(id))
        throw std::invalid_argument(fmt::format("The dialog has a button \"{}\" already", id));
    Object& made = buttonTemplate.Instantiate(buttonsContainer);
    made.name = fmt::format("Button {}", id);
    made.transform().SetLocalPosition(kZero);
    made.transform().SetLocalScale(kOne);
    ModalWindowButton& button = *made.GetInChildren<ModalWindowButton>(Inactive::Include);
    button.SetLabel(label);
    if (events) button.SetAction(*events);
    if (!id.empty()) buttonsList[std::string(id)] = button;
    return button;
}

void ModalWindow::Show() {
    object().SetSiblingIndex(object().parent() ? object().parent()->childCount() : 0);
    if (windowContainer) windowContainer->SetActive(true);
}

void ModalWindow::Hide() {
    if (windowContainer) windowContainer->SetActive(false);
    object().SetSiblingIndex(0);
}

void ModalWindow::ShowNotice(std::string_view headerTerm, std::string_view descriptionTerm) {
    Initialize();
    SetHeader(Localization::Translate(headerTerm));
    SetDescription(descriptionTerm.empty() ? std::string() : Localization::Translate(descriptionTerm));
    AddButton(defaultYesButtonPrefab, Localization::Translate("OK"), {}, "ok");
    Show();
}

} // namespace bw
