/*
 * Runs the ads manager against a scripted ad service that records calls and lets a test close an
 * ad or grant a reward. Units are registered as resources and handed to a manager, which requests
 * them, shows them and requests them again once closed. Static events report what was opened,
 * closed or rewarded. Requests are answered over time, so a test waits before it looks at loaded
 * ads. The last test covers two boot components that lead on to the menu scene.
 */
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/services/ads/ads_manager.h"
#include "game/session/scene_names.h"
#include "services_fixture.h"

namespace bw {
namespace {

using Quellor::AdsManager;
using Format = AdsProvider::Format;

class AdsTest : public ServicesTest {
protected:
    AdsUnit& Unit(std::string name, std::string id, bool reward = false) {
        // The path joins name and id, so the two units named "Menu" become separate resources. It
        // is built before both strings are moved from.
        auto& unit = Resources::Add<AdsUnit>("AdsUnits/" + name + id);
        unit.unitName = std::move(name);
        unit.androidUnitId = std::move(id);
        unit.isReward = reward;
        return unit;
    }
    AdsManager& Manager(RefList<AdsUnit> units) {
        Object& object = Object::Create("AdsManager");
        // The object is off while the manager is added and filled, so that it wakes with its whole
        // list of units.
        object.SetActive(false);
        auto& manager = object.Add<AdsManager>();
        manager.adsUnits = std::move(units);
        object.SetActive(true);
        return manager;
    }
};

TEST_F(AdsTest, EveryUnitIsLoadedShownAndRequestedAgainAfterItCloses) {
    std::vector<std::string> opened, closed;
    AdsManager::OnAdOpen.Add([&opened](const std::string& id) { opened.push_back(id); });
    AdsManager::OnAdClosed.Add([&closed](const std::string& id) { closed.push_back(id); });
    auto& ads = Manager({Unit("Menu", "menu-1"), Unit("AfterSummary", "summary-1"), Unit("Bonus", "bonus-1", true),
                         Unit("Menu", "menu-2")});
    Wait(0.1f);
    EXPECT_EQ(scripted().ads.CallsOf("Load"),
              (std::vector<std::string>{"Load interstitial menu-1", "Load interstitial summary-1",
                                        "Load rewarded bonus-1", "Load interstitial menu-2"}));
    EXPECT_TRUE(ads.IsAdLloaded("summary-1"));
    EXPECT_TRUE(ads.IsRewardLloaded("bonus-1"));
    EXPECT_EQ(ads.GetAdUnitByName("Menu")->androidUnitId, "menu-1") << "The first of two with one name";

    AdsManager::DisplayUnit("AfterSummary");
    // Showing uses up the loaded ad; only the close below brings a new request.
    EXPECT_FALSE(ads.IsAdLloaded("summary-1"));
    scripted().ads.Close(Format::Interstitial, "summary-1");
    Wait(0.1f);
    EXPECT_TRUE(ads.IsAdLloaded("summary-1"));
    // Four requests at the start and one for the unit that closed.
    EXPECT_EQ(scripted().ads.CountOf("Load"), 5);
    EXPECT_EQ(opened, std::vector<std::string>{"summary-1"});
    EXPECT_EQ(closed, std::vector<std::string>{"summary-1"});

    // A unit with nothing loaded still opens, and an unknown name shows nothing.
    AdsManager::DisplayUnit("Menu");
    // The first showing used up menu-1 and nobody closed it, so this one has nothing loaded.
    AdsManager::DisplayUnit("Menu");
    AdsManager::DisplayUnit("Nowhere");
    EXPECT_EQ(opened, (std::vector<std::string>{"summary-1", "menu-1", "menu-1"}));
    // One for AfterSummary and two for Menu; the unknown name never reaches the service.
    EXPECT_EQ(scripted().ads.CountOf("Show"), 3);
}

TEST_F(AdsTest, RewardsAreAnnouncedAndTheirUnitRequestedAgain) {
    std::vector<float> rewards;
    AdsManager::OnAdDisplayed.Add([&rewards](const std::string& /*id*/, float amount) { rewards.push_back(amount); });
    auto& ads = Manager({Unit("Bonus", "bonus-1", true)});
    Wait(0.1f);
    ads.DisplayRewardAd("bonus-1");
    scripted().ads.GrantReward("bonus-1", "coins", 50);
    scripted().ads.Close(Format::Rewarded, "bonus-1");
    Wait(0.1f);
    EXPECT_EQ(rewards, std::vector<float>{50});
    EXPECT_TRUE(ads.IsRewardLloaded("bonus-1"));
}

TEST_F(AdsTest, NoUnitsOrAServiceThatNeverAnswersShowNothingAndBlockNoTick) {
    Manager({});
    Wait(0.1f);
    EXPECT_TRUE(Logged("There is no ads units"));
    EXPECT_EQ(scripted().ads.CountOf("Load"), 0);

    RestartScripted();
    scripted().ads.outcome = Outcome::Never;
    auto& ads = Manager({Unit("Menu", "menu-1")});
    Wait(1);
    // The manager does not get as far as a request while the service has not answered.
    EXPECT_EQ(scripted().ads.CountOf("Load"), 0);
    EXPECT_FALSE(ads.IsAdLloaded("menu-1"));
}

TEST_F(AdsTest, EitherBootComponentGoesOnToTheMenusFirstSceneAtOnce) {
    int menus = 0;
    Scenes::Define(SceneNames::kPreMenu, [](Scene& scene) { scene.Root("Menu"); });
    // The comparison adds 1 for the menu scene and 0 for any other, and the count runs on across
    // both components.
    Scenes::Loaded().Add([&menus](Scene& scene) { menus += scene.name() == SceneNames::kPreMenu; });
    Object::Create("Boot").Add<AppTrackingTransparencyMono>();
    Tick();
    EXPECT_EQ(menus, 1) << "as it wakes";
    Object::Create("Boot").Add<AppTrackingTransparencyExample>();
    Tick();
    EXPECT_EQ(menus, 2) << "once it has started";
}

} // namespace
} // namespace bw
