/*
 * Plays the menus the way a player does: it lists the visible widgets, picks one by its text or by
 * the end of its path, and puts a finger down and up at its tap point, with ticks in between. The
 * scenes have to be defined before each start, so the constructor and StartAgain both see to it.
 * StoreCompanies bypasses the menu and saves straight through Profiles.
 */
#include "menu_fixture.h"

#include "content/menu_scenes.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/ui/profiles/ui_language_selection.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int kTappingFinger = 1;
constexpr int kTicksHeld = 2;

// Callers dereference tapPoint without a further check, so the test for it has to stay here.
bool IsUsable(const VisibleWidget& widget) { return widget.control && widget.enabled && widget.tapPoint; }

// Returns the first match in list order. The pointer leads into `widgets`, so the list must
// outlive it: Tap keeps the list in a local, and CanTap only compares with null.
const VisibleWidget* FindControl(const std::vector<VisibleWidget>& widgets, std::string_view text) {
    for (const VisibleWidget& widget : widgets)
        if (IsUsable(widget) && widget.text == text) return &widget;
    return nullptr;
}

} // namespace

MenuTest::MenuTest() { DefineScenes(); }

void MenuTest::DefineScenes() {
    DefineMenuScenes();
    Scenes::Define(SceneNames::kLevel, [](Scene& scene) { scene.Root("Town"); });
}

void MenuTest::StartAgain() {
    Restart();
    DefineScenes();
}

void MenuTest::StartGame(bool firstRun) {
    // Has to be stored before the pre-menu loads; a value under this key makes the start skip the
    // choice of language.
    if (!firstRun) Preferences::SetInt(UILanguageSelection::kSelectedKey, 1);
    Scenes::Load(SceneNames::kPreMenu);
    // A failed ASSERT leaves only this function, and the calling test runs on.
    ASSERT_TRUE(WaitUntil([] { return IsLoaded(SceneNames::kMenu); }, 5));
    Tick(2);
}

void MenuTest::Tap(std::string_view text) {
    const std::vector<VisibleWidget> widgets = Visible();
    const VisibleWidget* control = FindControl(widgets, text);
    if (!control) {
        std::string shown;
        for (const VisibleWidget& widget : widgets) shown += fmt::format(" \"{}\"", widget.text);
        FAIL() << "no control \"" << text << "\" to tap among" << shown;
    }
    TapAt(*control->tapPoint);
}

void MenuTest::TapControlAt(std::string_view pathEnd) {
    for (const VisibleWidget& widget : Visible())
        if (IsUsable(widget) && widget.path.ends_with(pathEnd)) return TapAt(*widget.tapPoint);
    FAIL() << "no control at " << pathEnd;
}

void MenuTest::TapAt(Vec2 pixel) {
    SyntheticInput::FingerDown(kTappingFinger, pixel);
    Tick(kTicksHeld);
    SyntheticInput::FingerUp(kTappingFinger, pixel);
    Tick(kTicksHeld);
}

bool MenuTest::CanTap(std::string_view text) const { return FindControl(Visible(), text) != nullptr; }

// Names no field, so the test taps the field first.
void MenuTest::Type(std::string_view text) {
    SyntheticInput::Type(text);
    Tick();
}

// Compares the whole text, and counts labels and disabled controls too, unlike CanTap.
bool MenuTest::Shows(std::string_view text) const {
    for (const VisibleWidget& widget : Visible())
        if (widget.text == text) return true;
    return false;
}

bool MenuTest::IsLoaded(std::string_view scene) { return Scenes::Find(scene) != nullptr; }

void MenuTest::StoreCompanies(int count) {
    // Numbering starts at 1 in each call, so a second call repeats names.
    for (int i = 0; i < count; ++i) {
        auto company = std::make_shared<Profile>();
        company->userName = fmt::format("Stored {}", i + 1);
        company->userAvatar = "surveyor";
        ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    }
}

std::vector<std::shared_ptr<Profile>> MenuTest::StoredCompanies() const { return Profiles::Instance().GetProfilesList(); }

} // namespace bw
