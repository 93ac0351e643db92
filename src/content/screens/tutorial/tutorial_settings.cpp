#include "content/screens/tutorial/tutorial_settings.h"

#include "content/screens/kit/controls.h"
#include "game/ui/tutorial/tutorial_replay.h"
#include "game/ui/tutorial/tutorial_setting.h"

namespace bw::screens {
namespace {

using namespace theme;
using State = TutorialActive::TutorialState;

constexpr float kChoiceWidth = 120;
/// The settings' other choices lie at this share of the control's colour over the card.
constexpr float kChoiceShare = 0.55f;
constexpr Color kChoiceSurface = kControl.WithAlpha(kChoiceShare);
/// The same, opaque, over the card: it hides the chosen one's wash and rim, so an untaken choice looks as any other.
constexpr Color kUntaken = Lerp(kPanel, kControl, kChoiceShare);

TutorialActive& StateButton(Slot slot, std::string term, State state) {
    UIButton& button = TextButton(slot, std::move(term), Look::Secondary);
    button.rect().SetWidth(kChoiceWidth);
    button.targetGraphic->color = kChoiceSurface;
    Image& wash = Panel(Cover({button, "On"}), kAccent.WithAlpha(0.1f), kControlRadius);
    wash.takesPointers = false;
    Outline({wash, "Rim"}, kAccent);
    auto& choice = button.object().Add<TutorialActive>();
    choice.type = state;
    // A cover that lets the tap through, since the untaken choice is the one to tap; the caption stays above it.
    Image& cover = Panel(Cover({button, "Untaken"}), kUntaken, kControlRadius);
    cover.takesPointers = false;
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
