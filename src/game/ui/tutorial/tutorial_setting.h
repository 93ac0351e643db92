#pragma once

#include "engine/scene/component.h"

namespace bw {

/// One button of the settings' tutorial on/off pair. Switched off, the tutorial announces no page; its finished
/// chapters can still be replayed.
///
/// Its `activeState` dims the button while it is not the chosen one.
class TutorialActive : public Component {
public:
    enum class TutorialState { ON = 0, OFF = 1 };

    TutorialState type = TutorialState::ON; ///< What this button chooses.
    RefList<TutorialActive> otherButtons;
    Ref<Object> activeState;

    /// The click: stores this button's choice and brings the pair up to date.
    void ChangeTutorialState();
    /// Dims the button unless its choice is the stored one.
    void CheckState();
    void Enable();
    void Disable();

private:
    void OnCreate() override;
    void OnEnable() override { CheckState(); }
};

/// The flags of a page of the tutorial as a scene may keep them. Nothing reads them.
class TutorialBox : public Component {
public:
    bool showNext = true;
    bool isLast = false;
    bool freezeTime = false;
};

} // namespace bw
