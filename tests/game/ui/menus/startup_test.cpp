#include "content/screens/kit/basics.h"
#include "content/screens/menus/splash.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/text.h"
#include "game/session/events/events_manager.h"
#include "game/session/scene_names.h"
#include "game/ui/startup/pre_game.h"
#include "support/engine_test.h"

#include <set>

namespace bw {
namespace {

TEST(AdvertisementCadence, EveryKthLoadingScreenFromTheSecondOnShowsOne) {
    struct Case {
        int everyViews;
        std::vector<int> dueAmongFirstNine;
    };
    const Case cases[] = {
        {2, {2, 4, 6, 8}},
        {3, {3, 6, 9}},
        {-3, {3, 6, 9}}, // A negative setting acts as its size.
        {0, {}},         // Never.
        {1, {2, 3, 4, 5, 6, 7, 8, 9}},
        {-1, {2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        std::vector<int> due;
        for (int shown = 1; shown <= 9; ++shown)
            if (PreGame::IsAdDue(shown, c.everyViews)) due.push_back(shown);
        EXPECT_EQ(due, c.dueAmongFirstNine) << "every " << c.everyViews;
    }
}

class LoadingScreenTest : public EngineTest {
protected:
    /// The loading screen's own level, built here as a few empty parts.
    static constexpr std::string_view kLevel = SceneNames::kLevel;

    LoadingScreenTest() {
        // A background load runs one builder a tick, so a level of several builders shows its progress.
        for (int i = 0; i < 5; ++i) Scenes::Define(kLevel, [i](Scene& scene) { scene.Root("Part" + std::to_string(i)); });
        Scenes::Define("Loading", [](Scene& scene) {
            Object& canvas = scene.Root("Loading");
            screens::AddCanvas(canvas);
            screens::BuildLoading(canvas);
        });
    }

    Ref<PreGame> StartLoading() {
        Scenes::Load("Loading");
        Tick();
        return Scenes::Find("Loading")->roots().front()->Get<PreGame>();
    }
};

TEST_F(LoadingScreenTest, TheScreenFollowsTheLoadAndStepsAsideWhenTheGameHasLoaded) {
    const Ref<PreGame> loader = StartLoading();
    std::vector<std::string> shown;
    while (!Scenes::Find(kLevel) || shown.empty() || shown.back() != "100%") {
        Tick();
        shown.push_back(loader->tellPerc->text());
        ASSERT_LT(shown.size(), 100u);
    }
    EXPECT_GT(std::set<std::string>(shown.begin(), shown.end()).size(), 2u) << "the percentage never moved";
    EXPECT_FLOAT_EQ(loader->slider->value(), 1);
    EXPECT_TRUE(loader->loadingCanvas->activeSelf());

    EventsManager::OnGameLoaded.Raise();
    Tick(2);
    EXPECT_FALSE(loader->loadingCanvas->activeSelf());
    EXPECT_EQ(&Scenes::Active(), Scenes::Find(kLevel));
}

} // namespace
} // namespace bw
