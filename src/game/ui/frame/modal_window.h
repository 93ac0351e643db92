#pragma once

#include "engine/scene/template.h"
#include "engine/widgets/widget_event.h"
#include "game/ui/frame/click_action.h"

#include <optional>

namespace bw {

class Image;
class Sprite;
class Text;

/// A button of the shared dialog: it runs its actions and hides the dialog.
class ModalWindowButton : public ClickAction {
public:
    Ref<Text> buttonLabel;
    WidgetEvent<> buttonEvent;

    void SetLabel(std::string_view label);
    /// Adds one action.
    void SetAction(std::function<void()> action) { buttonEvent.Add(std::move(action)); }
    /// Replaces the list.
    void SetAction(const WidgetEvent<>& events) { buttonEvent = events; }
    /// Leaves the authored ones.
    void RemoveAllActions() { buttonEvent.Clear(); }

    void OnClick() override;
};

/// The one dialog of a scene, which any screen fills and shows. Its object stays active; only its frame is hidden.
class ModalWindow : public Component {
public:
    Ref<Object> windowContainer;
    Ref<Object> buttonsContainer;
    Ref<Text> header;
    Ref<Text> description; ///< May be absent.
    Ref<Image> icon;
    Template defaultYesButtonPrefab;
    Template defaultNoButtonPrefab; ///< The quieter look, for the answer that changes nothing.

    static Ref<ModalWindow> Instance();

    /// Empties the dialog.
    void Initialize();
    void SetHeader(std::string_view text);
    /// An empty text hides the description.
    void SetDescription(std::string_view text);
    void SetIcon(Ref<Sprite> sprite);
    /// Without `events` the button keeps the actions of its template. Throws when `id` is taken; an empty id may
    /// repeat.
    ModalWindowButton& AddButton(const Template& buttonTemplate, std::string_view label,
                                 const std::optional<WidgetEvent<>>& events = {}, std::string_view id = {});
    Ref<ModalWindowButton> GetButtonById(std::string_view id) const { return buttonsList.Get(id); }

    void Show();
    void Hide();
    bool isShown() const { return windowContainer->activeSelf(); }

    /// Tells the player something, with one button to dismiss it. Takes terms.
    void ShowNotice(std::string_view headerTerm, std::string_view descriptionTerm);

private:
    void OnEnable() override { Hide(); }

    OrderedMap<std::string, Ref<ModalWindowButton>> buttonsList;
};

} // namespace bw
