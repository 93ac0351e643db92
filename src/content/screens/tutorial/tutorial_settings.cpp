#include "content/screens/tutorial/tutorial_settings.h"

#include "content/screens/kit/controls.h"
#include "game/ui/tutorial/tutorial_replay.h"
#include "game/ui/tutorial/tutorial_setting.h"

namespace bw::screens {
namespace {

using namespace theme;
using State = TutorialActive::TutorialState;

constexpr float kChoiceWidth = 120;
constexpr Color kChoiceSurface = kControl.WithAlpha(0.55f); ///< As the settings' other choices.

TutorialActive& StateButton(Slot slot, std::string term, State state) {
    UIButton& button = TextButton(slot, std::move(term), Look::Secondary);
    button.rect().SetWidth(kChoiceWidth);
    button.targetGraphic->color = kChoiceSurface;
    Image& wash = Panel(Cover({button, "On"}), kAccent.WithAlpha(0.1f), kControlRadius);
    wash.takesPointers = false;
    Outline({wash, "Rim"}, kAccent);
    auto& choice = button.object().Add<TutorialActive>();
    choice.type = state;
    // The card's colour over the wash and its rim, a pixel wider so that no edge of the rim shows, and the choices'
    // surface on it: an untaken choice looks as any other. It lets the tap through, for that is the one to tap, and
    // the caption stays above it.
    Image& cover = Panel(Cover({button, "Untaken"}, Insets::All(-1)), kPanel, kControlRadius);
    cover.takesPointers = false;
    Panel(Cover({cover, "Surface"}, Insets::All(1)), kChoiceSurface, kControlRadius).takesPointers = false;
    button.object().Find("Label")->SetSiblingIndex(button.object().childCount() - 1);
    button.targetGraphic = cover;
    choice.activeState = cover.object();
    choice.CheckState(); // on a live screen it was enabled before it had its cover
    return choice;
}

} // namespace

void TutorialSettingsRow(Slot slot) {
    HorizontalLayout& row = Row(slot, kS);
    Grow(Label({row, "Label"}, "TUTORIAL_SETTING", OneLine(kStrong)));
    TutorialActive& on = StateButton({row, "On"}, "TUTORIAL_SETTING_ON", State::ON);
    TutorialActive& off = StateButton({row, "Off"}, "TUTORIAL_SETTING_OFF", State::OFF);
    on.otherButtons = {off};
    off.otherButtons = {on};
}

UIReshowTutorial& TutorialReplayButton(Slot slot) {
    return TextButton(slot, "TUTORIAL_REPLAY_BUTTON", Look::Secondary, "play").object().Add<UIReshowTutorial>();
}

} // namespace bw::screens
