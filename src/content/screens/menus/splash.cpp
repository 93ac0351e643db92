#include "content/screens/menus/splash.h"

#include "content/screens/kit/frames.h"
#include "game/session/scene_names.h"
#include "game/ui/startup/pre_game.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kMarkSide = 112;
constexpr float kLoadingWidth = 560;
constexpr std::string_view kGameName = "Brackwold";

/// The game's name under its mark: a yellow tile with a truck.
VerticalLayout& Brand(Slot slot, float scale) {
    VerticalLayout& column = Column(slot, kM * scale);
    column.alignment = anchor::kCenter;
    const float side = kMarkSide * scale, glyph = side * 0.6f;
    Image& tile = Panel({column, "Mark"}, kAccent, kPanelRadius * 1.5f * scale);
    tile.rect().SetSize({side, side});
    Icon({tile, "Truck"}, "truck", glyph, kOnAccent).rect().Pin(anchor::kCenter, {}, {glyph, glyph});
    TextStyle name = Centered(kDisplay);
    name.size *= scale;
    Value({column, "Name"}, OneLine(name), kInk, std::string(kGameName));
    // A pane of glass behind the name keeps it legible over the picture.
    Image& pane = Panel(Cover({column, "Pane"}, {-kL, -kL, -kL, -kL}), kGlass);
    pane.object().SetSiblingIndex(0);
    return column;
}

/// The town shows through, dimmed enough for the name to stand out.
void Dimmed(Slot slot) { Backdrop(slot, kBackground.WithAlpha(0.15f)); }

} // namespace

void BuildSplash(Object& canvas) {
    Dimmed({canvas, "Background"});
    VerticalLayout& brand = Brand({canvas, "Brand"}, 1);
    brand.rect().Pin(anchor::kCenter, {0, kL}, {kLoadingWidth, 0}).FitContent(false, true);
    Label({brand, "Tagline"}, "SPLASH_TAGLINE", Centered(kBody), kMutedInk);
}

void BuildLoading(Object& canvas) {
    auto& loader = canvas.Add<PreGame>();
    loader.levelName = std::string(SceneNames::kLevel);
    WidgetRect& screen = Cover({canvas, "LoadingScreen"});
    loader.loadingCanvas = screen.object();
    Dimmed({screen, "Background"});

    // Low on the screen, over the street, so that the machines at work on the lot stay in sight above it.
    VerticalLayout& column = Brand({screen, "Brand"}, 0.6f);
    column.rect().Pin(anchor::kBottom, {0, kXl + kL}, {kLoadingWidth, 0}).FitContent(false, true);
    Box({column, "Gap"}).SetHeight(kL);
    HorizontalLayout& status = Row({column, "Status"}, kM);
    Grow(Label({status, "Loading"}, "LOADING_TOWN", OneLine(kStrong)));
    loader.tellPerc = Value({status, "Percent"}, Aligned(OneLine(kStrong), anchor::kRight), kAccent, "0%");
    loader.slider = ProgressSlider({column, "Bar"}, 10);
    // Its presence is what makes the loader follow the progress; the loader hides it.
    loader.gameFinalLoaded = Box({column, "Tracking"}).object();
}

} // namespace bw::screens
