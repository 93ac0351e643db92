#pragma once

#include "game/ui/frame/ui_panel.h"

namespace bw {

class Button;
class Text;

/// Offers the sign-in reward, and steps aside for the profile panel once the player is signed in or declines.
class UIFacebookNotif : public UIPanel {
public:
    Ref<UIPanel> profilesPanel; ///< Without one, the panel manager's first panel.
    Ref<Button> skippButt, loginButt;
    Ref<Text> rewardText;

    void Build() override {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowProfiles();
};

} // namespace bw
