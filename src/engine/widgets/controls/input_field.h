#pragma once

#include "engine/widgets/controls/selectable.h"

namespace bw {

class Text;

/// One line of text, which takes what is typed while it has the focus.
class InputField : public Selectable {
public:
    Ref<Text> label;
    Ref<Object> placeholder; ///< Shown while the text is empty.
    Ref<WidgetRect> caret;   ///< A child of the label.
    bool digitsOnly = false;
    int characterLimit = 0; ///< 0 for none.
    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit; ///< When the focus leaves it, or Return is pressed.

    InputField();

    const std::string& text() const { return text_; }
    /// Raises `onValueChanged` on a real change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// Appends what may be typed here; `Input::kBackspace` takes a character away.
    void Type(std::string_view typed);

    void Submit() override { onEndEdit.Raise(text_); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowText(); }
    void OnLateFrame() override;
    void FocusChanged(bool hasFocus);
    void ShowText();

    std::string text_;
};

} // namespace bw
