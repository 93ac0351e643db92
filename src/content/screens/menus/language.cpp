/*
 * Builds the page on which a player picks a language, with one button for each that Localization
 * lists. A click hands the name to Localization, and each LanguageChoice listens for the change
 * and shows or hides its own marks, so no button has to know the others. The page is returned
 * hidden.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/menus/profile_screens.h"
#include "engine/platform/localization.h"
#include "game/ui/profiles/ui_language_selection.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kColumnWidth = 480;

/// One button a language; the chosen one wears a tick.
class LanguageChoice : public Component {
public:
    std::string language;
    Ref<Object> tick;
    Ref<Object> rim;

private:
    void OnEnable() override {
        ListenWhileEnabled(Localization::LanguageChanged(), this, &LanguageChoice::ShowChosen);
        // Changes are heard just while this is enabled, so one made in the meantime is caught up
        // here.
        ShowChosen();
    }
    void ShowChosen() {
        if (!tick || !rim) return; // enabled before it was wired, on a live screen
        const bool chosen = Localization::CurrentLanguage() == language;
        tick->SetActive(chosen);
        rim->SetActive(chosen);
    }
};

void AddChoice(const Component& column, const std::string& language) {
    UIButton& button = TextButton({column, language}, {}, Look::Secondary);
    button.object().Find("Label")->Get<Text>()->SetText(NativeName(language));
    auto& choice = button.object().Add<LanguageChoice>();
    choice.language = language;
    choice.tick = Icon({button, "Tick"}, "check", 24, kAccent).object();
    choice.rim = Outline({button, "Rim"}, kAccent).object();
    // The name is captured by copy, as the parameter is a reference that need not outlive the
    // build.
    button.onClick.authored.Add(&choice, [language] { Localization::SetLanguage(language); });
}

} // namespace

std::string NativeName(std::string_view language) {
    // German gives Deutsch; a name without a case here comes back unchanged.
    if (language == "German") return "Deutsch";
    return std::string(language);
}

UILanguageSelection& BuildLanguageSelection(Object& canvas) {
    const Page page = FullPage({canvas, "Language"}, "CHOOSE_LANGUAGE", kGlass);
    page.back.object().SetActive(false); // It closes by its own button.
    auto& panel = page.root.Add<UILanguageSelection>();

    VerticalLayout& column = Column({page.body, "Column"}, kM);
    column.alignment = anchor::kTop;
    // The height of 0 is a start: the column fits its height to the content and keeps the width of
    // 480.
    column.rect().Pin(anchor::kCenter, {}, {kColumnWidth, 0}).FitContent(false, true);
    Icon({column, "Globe"}, "earth", 64, kAccent);
    Label({column, "Hint"}, "CHOOSE_LANGUAGE_HINT", Centered(kBody), kMutedInk);
    for (const std::string& language : Localization::Languages()) AddChoice(column, language);
    Box({column, "Gap"}).SetHeight(kS);
    TextButton({column, "Continue"}, "CONTINUE", Look::Primary, "arrow-right")
        .onClick.authored.Add(&panel, &UILanguageSelection::ClosePanel);
    // Opening the page later enables each choice again, by then fully wired, and that sets the
    // ticks.
    page.root.SetActive(false);
    return panel;
}

} // namespace bw::screens
