#include "content/development/workshop.h"

#include "content/development/workshop_panels.h"
#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "content/town/layout.h"
#include "engine/core/text.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/developer/debug_mode_activator.h"
#include "game/developer/test_components.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/session/scene_names.h"
#include "game/ui/legacy/ui_manager.h"
#include "game/ui/widgets/ui_button.h"

namespace bw::workshop {
namespace {

using namespace screens;
using namespace theme;

constexpr float kCheatsWidth = 300;
constexpr int kOverAll = 900; ///< The canvas' order: above the HUD and its panels.

/// The cheats, behind a button that shows them; each one is a button that calls the activator.
void BuildCheats(Object& canvas, UIManager& panels, UIMapOld& map) {
    Image& card = Panel({canvas, "Cheats"});
    // A column down the left edge, whose buttons scroll on a short screen.
    Floating(card.rect()).Span(anchor::kBottomLeft, anchor::kTopLeft, {kL, kL, -(kL + kCheatsWidth), kL});
    VerticalLayout& column = Column(card, kS, Insets::All(kM));
    auto& activator = card.object().Add<DebugModeActivator>();
    TextButton({column, "Debug"}, "WORKSHOP_CHEATS", Look::Primary, "wrench")
        .onClick.authored.Add(&activator, &DebugModeActivator::DebugMode);
    ScrollView& list = Grow(ScrollList({column, "Buttons"}, kS));
    Object& buttons = list.content->object();
    activator.buttons = list.object();
    const auto cheat = [&](std::string name, std::string term, std::function<void()> action) {
        TextButton({buttons, std::move(name)}, std::move(term)).onClick.authored.Add(&activator, std::move(action));
    };
    cheat("AddMoney", "WORKSHOP_ADD_MONEY", [&activator] { activator.AddMoney(); });
    cheat("SkipStep", "WORKSHOP_SKIP_STEP", [&activator] { activator.SkipTask(); });
    cheat("RestartTutorial", "WORKSHOP_RESTART_TUTORIAL", [&activator] { activator.RestartTutorial(); });
    cheat("NextTutorial", "WORKSHOP_NEXT_TUTORIAL", [&activator] { activator.NextTutorial(); });
    cheat("Save", "WORKSHOP_SAVE", [&activator] { activator.SaveGame(); });
    cheat("FillMixers", "WORKSHOP_FILL_MIXERS", [&activator] { activator.AddCement(); });
    cheat("OlderMap", "WORKSHOP_OLDER_MAP", [&map] { map.Open(); });
    for (const char* panel : {"Company", "Shop", "Controls"}) {
        const std::string name = panel;
        cheat("Open" + name, "WORKSHOP_PANEL_" + ToUpper(name), [&panels, name] { panels.OpenPanel(name); });
    }
}

} // namespace

Object& BuildWorkshop(Object& root) {
    Object& canvas = root.Child("Canvas").Hidden();
    AddCanvas(canvas, kOverAll);
    Object& ui = canvas.Child("UI");
    Cover(ui);
    BuildOlderPanels(ui);
    UIMapOld& map = BuildOlderMap(ui);
    auto& panels = ui.Add<UIManager>();
    BuildCheats(canvas, panels, map);
    // The older map is drawn round the middle of the town.
    const Vec2 middle = town::Layout::Get().playable.center();
    root.Child("CenterOfTheMap").At({middle.x, 0, middle.y});
    // The key that shows it stays awake while the workshop sleeps.
    auto& key = root.Child("Key").Add<TurnOnModal>();
    key.kc = "F1";
    key.obj = canvas;
    return canvas;
}

void DefineWorkshop() {
    if constexpr (BRACKWOLD_DEVELOPMENT) Scenes::Define(SceneNames::kHud, [](Scene& scene) { BuildWorkshop(scene.Root("Workshop")); });
}

} // namespace bw::workshop
