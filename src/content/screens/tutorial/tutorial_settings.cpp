#include "content/screens/tutorial/tutorial_settings.h"

#include "content/screens/kit/controls.h"
#include "game/ui/tutorial/tutorial_replay.h"
#include "game/ui/tutorial/tutorial_setting.h"

namespace bw::screens {
namespace {

using namespace theme;
using State = TutorialActive::TutorialState;

constexpr float kChoiceWidth = 120;
constexpr Color kDimmed = kBackground.WithAlpha(0.55f); ///< Over the choice that is not taken.

TutorialActive& StateButton(Slot slot, std::string term, State state) {
    UIButton& button = TextButton(slot, std::move(term), Look::Secondary);
    button.rect().SetWidth(kChoiceWidth);
    auto& choice = button.object().Add<TutorialActive>();
    choice.type = state;
    // A cover that lets the tap through, since the dimmed choice is the one to tap.
    Image& cover = Picture({button, "Dimmed"}, Sprite::Rounded(kControlRadius), {}, kDimmed);
    Floating(cover).rect().Fill();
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
