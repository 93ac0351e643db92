#pragma once

#include "game/ui/frame/ui_panel.h"
#include "game/ui/frame/validator.h"

namespace bw {

class ChangeModalWindow;
class InputField;
class LoadScene;
class PagedView;
class UIProfiles;

/// The new company: a name and an avatar. It is also the condition of the reminder to type a name, which the
/// create control declares.
class UINewProfile : public UIPanel, public IValidator {
public:
    Ref<InputField> input;
    Ref<PagedView> scroll; ///< The avatars, one a page. May be absent.
    std::vector<std::string> avatars;
    Ref<Object> cloudHintText;
    int viewsCounter = 0; ///< Attempts with no name.
    int maxUnsuccessfulValidations = 1;
    Ref<UIProfiles> uiProfiles;
    Ref<ChangeModalWindow> reminder; ///< Turns the reminder into the offer of a suggested name.
    bool suggested = false;
    /// Brings the new company into the town, once it is saved.
    Ref<LoadScene> enterTown;

    /// Whether a name has been typed, blanks aside.
    bool Validate() override;
    /// Makes the company, saves it and enters the town. With no name it reminds, and then suggests one.
    void CreateProfile();
    std::string GetSuggestedName() const;
    void AcceptSuggestedName();
    void Build() override {}

private:
    void OnEnable() override;
    void CreateAndEnter();
    void RemindOfName();
    Routine TellSaveFailedAfterClick();
};

} // namespace bw
