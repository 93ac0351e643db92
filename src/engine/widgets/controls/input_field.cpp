/*
 * Edits a line of text and keeps its label, placeholder and caret in step with it. Typing filters
 * the input and passes the result to `SetText`, which stores it, shows it and then raises the
 * change. Gaining or losing the focus switches text entry on or off.
 */
#include "engine/widgets/controls/input_field.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/widgets/focus.h"
#include "engine/widgets/graphics/text.h"

namespace bw {
namespace {

constexpr int kBlinkTicks = 32;

} // namespace

InputField::InputField() { onFocusChanged.Add(this, &InputField::FocusChanged); }

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    SetTextSilently(text);
    // Listeners get a copy, so one that sets the text again does not change the string that is
    // being passed round.
    onValueChanged.Raise(std::string(text_));
}

void InputField::SetTextSilently(std::string_view text) {
    text_ = text;
    ShowText();
}

void InputField::Type(std::string_view typed) {
    // Works on code points, so that a backspace takes off a whole one and not a single byte of it.
    // With a limit of 3, typing "cde" after "ab" leaves "abc".
    std::u32string edited = DecodeUtf8(text_);
    for (const char32_t code : DecodeUtf8(typed)) {
        const bool allowed = digitsOnly ? code >= U'0' && code <= U'9' : code >= U' ';
        if (code == Input::kBackspace && !edited.empty()) edited.pop_back();
        else if (allowed && (characterLimit == 0 || Count(edited) < characterLimit)) edited += code;
    }
    // One call for the whole batch raises at most one change.
    SetText(EncodeUtf8(edited));
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) Focus::Set(this);
}

void InputField::FocusChanged(bool hasFocus) {
    Input::SetTextEntry(hasFocus);
    if (!hasFocus) onEndEdit.Raise(std::string(text_));
}

void InputField::ShowText() {
    if (label) label->SetText(text_);
    if (placeholder) placeholder->SetActive(text_.empty());
}

void InputField::OnLateFrame() {
    if (!caret || !label) return;
    // Shown in frames 0 to 31, hidden in 32 to 63, and so on.
    caret->object().SetActive(focused() && Time::Frame() / kBlinkTicks % 2 == 0);
    if (focused()) caret->SetAnchoredPosition(label->EndPosition() - label->rect().rect().center());
}

} // namespace bw
