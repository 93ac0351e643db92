/*
 * Builds the settings page from two cards, sound and picture on one side, controls and help on the
 * other. Small helpers lay out the lines, and each control reports a change to the UISettings
 * component, which holds references to most of the controls. The credits page is built along with
 * it, and both pages lead back through OpenFrom. The page is returned hidden, for the caller to
 * open.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/menus/profile_screens.h"
#include "content/screens/settings/settings_screens.h"
#include "content/screens/tutorial/tutorial_settings.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/toggle.h"
#include "game/ui/profiles/ui_language_selection.h"
#include "game/ui/settings/game_quality.h"
#include "game/ui/settings/ui_credits.h"
#include "game/ui/settings/ui_settings.h"

#include <functional>

namespace bw::screens {
namespace {

using namespace theme;
using Quality = GameQuality::QualityTypes;

constexpr float kCardWidth = 440; ///< At the least; wider screens share their width between the cards.
constexpr float kLabelWidth = 140;

/// The name of the language in use, on the button that changes it.
class CurrentLanguageName : public Component {
public:
    Ref<Text> label;

private:
    void OnEnable() override {
        // Listens just while enabled; the call below catches up with a language chosen while the
        // page was hidden.
        ListenWhileEnabled(Localization::LanguageChanged(), this, &CurrentLanguageName::Show);
        Show();
    }
    void Show() {
        if (!label) return; // enabled before it was wired, on a live screen
        label->SetText(NativeName(Localization::CurrentLanguage()));
    }
};

VerticalLayout& Card(const Component& parent, std::string name, std::string heading) {
    Image& card = Panel({parent, std::move(name)});
    card.rect().SetWidth(kCardWidth);
    // The width above is the least a card takes; growing lets the cards share what is left.
    Grow(card);
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    Label({column, "Heading"}, std::move(heading), kOverline, kMutedInk);
    return column;
}

/// A line of a card: its label on the left, then its control.
HorizontalLayout& Line(const Component& card, std::string name, std::string term) {
    HorizontalLayout& line = Row({card, std::move(name)}, kM);
    line.alignment = anchor::kLeft;
    // A fixed width for the labels makes the controls of all such lines begin at the same place.
    Label({line, "Label"}, std::move(term), OneLine(kStrong)).rect().SetWidth(kLabelWidth);
    return line;
}

Slider& SliderLine(const Component& card, std::string name, std::string term) {
    // The slider takes the width that the label leaves.
    return Grow(SliderBar({Line(card, std::move(name), std::move(term)), "Slider"}));
}

/// A label over a row of controls that needs the card's whole width.
HorizontalLayout& WideLine(const Component& card, std::string name, std::string term) {
    VerticalLayout& column = Column({card, std::move(name)}, kS);
    Label({column, "Label"}, std::move(term), OneLine(kStrong));
    return Row({column, "Controls"}, kS);
}

void QualityLine(const Component& card) {
    HorizontalLayout& line = WideLine(card, "Quality", "GRAPHICS_QUALITY");
    // The group sits on the line and is handed to each choice, which ties the three together.
    auto& group = line.object().Add<ToggleGroup>();
    for (const auto& [name, term, quality] :
         {std::tuple{"Low", "QUALITY_LOW", Quality::LOW}, std::tuple{"Medium", "QUALITY_MEDIUM", Quality::MEDIUM},
          std::tuple{"High", "QUALITY_HIGH", Quality::HIGH}}) {
        UIToggle& choice = Grow(Choice({line, name}, term, group));
        // Each choice carries its own quality, so the panel gets no reference to these toggles and
        // no handler is added here.
        choice.object().Add<GameQuality>().quality = quality;
    }
}

/// A value between arrows that step through its choices.
Text& ArrowLine(const Component& card, std::string name, std::string term, std::function<void(int)> step) {
    HorizontalLayout& line = WideLine(card, std::move(name), std::move(term));
    UIButton& previous = IconButton({line, "Previous"}, "chevron-left");
    // Both handlers keep a copy of step, because the parameter ends with this function. The left
    // arrow passes -1 and the right one 1.
    previous.onClick.authored.Add(&previous, [step] { step(-1); });
    // Grows between the arrows, so they stay at the two ends whatever the length of the text.
    Text& value = Grow(Value({line, "Value"}, Centered(OneLine(kBody))));
    UIButton& next = IconButton({line, "Next"}, "chevron-right");
    next.onClick.authored.Add(&next, [step] { step(1); });
    return value;
}

void SeasonLookLine(const Component& card, UISettings& panel) {
    panel.graphicModeText =
        ArrowLine(card, "SeasonLook", "GRAPHIC_MODE", [&panel](int step) { panel.GraphicModeChanged(step); });
}

/// How the car-like machines steer by touch: buttons, a stick or the device's tilt.
void SteeringLine(const Component& card, UISettings& panel) {
    // Names for the kinds of steering; ArrowLine returns the text in which one of them can be
    // shown.
    panel.steeringName = {"Buttons", "Stick", "Tilt"};
    panel.steering = ArrowLine(card, "Steering", "STEERING_TYPE", [&panel](int step) { panel.SteeringChanged(step); });
}

/// Which lever works which part of the excavator's arm.
void LeverLayoutLine(const Component& card, UISettings& panel) {
    using Layout = GameSettings::ExcavatorSteering;
    HorizontalLayout& line = WideLine(card, "Levers", "EXCAVATOR_LAYOUT");
    auto& group = line.object().Add<ToggleGroup>();
    for (const auto& [name, term, layout] : {std::tuple{"Default", "EXCAVATOR_LAYOUT_DEFAULT", Layout::DEFAULT},
                                             std::tuple{"ISO", "EXCAVATOR_LAYOUT_ISO", Layout::ISO},
                                             std::tuple{"SAE", "EXCAVATOR_LAYOUT_SAE", Layout::SAE}}) {
        UIToggle& choice = Grow(Choice({line, name}, term, group));
        // The handler passes on just whether the toggle is on, not which layout it stands for. The
        // pairs in panel.toggles hold that link.
        choice.onValueChanged.authored.Add(&panel, [&panel](bool on) { panel.ExcavatorSteeringChanged(on); });
        panel.toggles.push_back({choice, layout});
    }
}

void LanguageLine(const Component& card, UISettings& panel) {
    HorizontalLayout& line = Line(card, "Language", "LANGUAGE");
    // Built without a text, because CurrentLanguageName writes the language's own name into the
    // label.
    UIButton& button = Grow(TextButton({line, "Choose"}, {}, Look::Secondary, "earth"));
    auto& name = button.object().Add<CurrentLanguageName>();
    name.label = button.object().Find("Label")->Get<Text>();
    button.onClick.authored.Add(&panel, &UISettings::SelectLanguage);
}

void SoundAndPicture(const Component& body, UISettings& panel) {
    VerticalLayout& card = Card(body, "SoundAndPicture", "SOUND_AND_PICTURE");
    panel.soundSlider = SliderLine(card, "Sound", "SOUND_VOLUME");
    // The slider's new value is dropped here, as SoundChanged takes no argument; the panel has its
    // own reference to the slider. The music and the sensitivity work alike.
    panel.soundSlider->onValueChanged.authored.Add(&panel, [&panel](float) { panel.SoundChanged(); });
    panel.musicSlider = SliderLine(card, "Music", "MUSIC_VOLUME");
    panel.musicSlider->onValueChanged.authored.Add(&panel, [&panel](float) { panel.MusicChanged(); });
    QualityLine(card);
    SeasonLookLine(card, panel);
    LanguageLine(card, panel);
}

void ControlsAndHelp(const Component& body, UISettings& panel, bool offersReplay) {
    VerticalLayout& card = Card(body, "ControlsAndHelp", "CONTROLS_AND_HELP");
    SteeringLine(card, panel);
    LeverLayoutLine(card, panel);
    panel.sensitivitySlider = SliderLine(card, "Sensitivity", "STEERING_SENSITIVITY");
    // Steering runs from a quarter to double. The range is set before the handler is added, so
    // setting it cannot call SensitivityChanged.
    panel.sensitivitySlider->SetRange(0.25f, 2);
    panel.sensitivitySlider->onValueChanged.authored.Add(&panel, [&panel](float) { panel.SensitivityChanged(); });
    HorizontalLayout& shaking = Line(card, "Vibration", "VIBRATION");
    // Fills the line between label and switch, which puts the switch at the right edge.
    Spacer(shaking);
    panel.vibration = Switch({shaking, "Switch"});
    panel.vibration->onValueChanged.authored.Add(&panel, [&panel](bool) { panel.VibrationChanged(); });
    TutorialSettingsRow({card, "Tutorial"});
    // The pause page asks for this button, the menu does not.
    if (offersReplay) TutorialReplayButton({card, "Replay"});
}

} // namespace

void OpenFrom(Object& opener, Object& panel) {
    // The opener goes first, so the two pages are never active together.
    opener.SetActive(false);
    panel.SetActive(true);
}

UISettings& BuildSettings(Object& canvas, UILanguageSelection& language, Object& returnTo, bool offersReplay) {
    const Page page = FullPage({canvas, "Settings"}, "SETTINGS", kGlass);
    auto& panel = page.root.Add<UISettings>();
    // Passed in and not built here, so that the caller can share one language page with other
    // panels.
    panel.languagePanel = language;
    // The handlers below outlive the local page, so they capture the object it refers to.
    Object& root = page.root;
    page.back.onClick.authored.Add(&panel, [&root, &returnTo] { OpenFrom(root, returnTo); });

    // The credits return to this page and not to returnTo, so going back twice leads out by the
    // same way.
    UICredits& credits = BuildCredits(canvas, page.root);
    Object& shown = credits.object();
    TextButton({page.header, "Credits"}, "CREDITS", Look::Quiet, "information-outline")
        .onClick.authored.Add(&panel, [&root, &shown] { OpenFrom(root, shown); });

    HorizontalLayout& row = Row({page.body, "Cards"}, kL);
    // The row fills the body, which gives the growing cards a width to share.
    row.rect().Fill();
    row.alignment = anchor::kTop;
    SoundAndPicture(row, panel);
    ControlsAndHelp(row, panel, offersReplay);
    // Hidden last, when all controls are wired, so that the first opening enables them complete.
    page.root.SetActive(false);
    return panel;
}

} // namespace bw::screens
