#include "game/ui/frame/modal_window_ui.h"

#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "game/ui/frame/modal_window.h"
#include "game/ui/frame/validator.h"

namespace bw {
namespace {

/// The click path shows a term that has no translation as it stands, rather than nothing.
std::string TranslatedOrTerm(const std::string& term) {
    if (!Localization::HasTerm(term)) return term;
    std::string text = Localization::Translate(term);
    return text.empty() ? term : text;
}

bool IsSatisfied(Ref<Object> conditions) {
    if (!conditions) return false;
    for (const Ref<Component> component : conditions->GetAllInChildren<Component>(Inactive::Include))
        if (auto* validator = dynamic_cast<IValidator*>(component.get())) return validator->Validate();
    return false;
}

} // namespace

void ModalWindowUI::OnClick() { Present(TranslatedOrTerm(headerText), TranslatedOrTerm(descriptionText)); }

void ModalWindowUI::ShwoWindow() {
    Present(headerText.empty() ? "" : Localization::Translate(headerText),
            descriptionText.empty() ? "" : Localization::Translate(descriptionText));
}

void ModalWindowUI::Present(std::string_view header, std::string_view description) {
    const Ref<ModalWindow> window = ModalWindow::Instance();
    if (!window) return;
    window->Initialize();
    window->SetHeader(header);
    window->SetDescription(description);
    for (const ButtonData& button : buttons) {
        if (!button.active) continue;
        const Template& look = button.buttonPrefab ? button.buttonPrefab : window->defaultYesButtonPrefab;
        window->AddButton(look, TranslatedOrTerm(ToUpper(button.buttonLabel)), button.buttonEvents, button.buttonID);
    }
    // A validator makes the dialog a warning that is shown only while its condition fails.
    if (IsSatisfied(conditionsObject)) return;
    window->Show();
}

} // namespace bw
