/*
 * Checks that the registered content fits what the game code looks up by name. One test boots
 * through the real scenes and inspects the service objects that are there afterwards; the others
 * load the achievement list and the notification assets straight from the resources. A renamed
 * object, id or asset shows up here as a failed lookup.
 */
#include "content/content.h"
#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "engine/scene/resources.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/scene_names.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class ServiceContentTest : public EngineTest {
protected:
    ServiceContentTest() { RegisterContent(); }
};

TEST_F(ServiceContentTest, TheBootSceneLeadsToTheServicesUnderTheNamesTheGameLooksFor) {
    // Only the boot scene is loaded by hand. The ticks give it time to move on by itself, so the
    // active scene must by then be the pre-menu.
    Scenes::Load(SceneNames::kBoot);
    Tick(3);
    EXPECT_EQ(Scenes::Active().name(), SceneNames::kPreMenu);
    for (const char* name : {"FirebaseManager", "QLAnalytics", "FacebookManager", "SocialManager",
                             "AchievementsManager", "CloudManager", "AdsManager"})
        EXPECT_TRUE(FindObject(name)) << name;
    EXPECT_TRUE(QLAnalytics::Instance()) << "Enabled from the start";

    const Ref<Quellor::AdsManager> ads = Quellor::AdsManager::Instance();
    ASSERT_TRUE(ads);
    const Ref<AdsUnit> menu = ads->GetAdUnitByName("Menu"), summary = ads->GetAdUnitByName("AfterSummary");
    ASSERT_TRUE(menu && summary);
    // Two placements sharing one unit id would pass the lookups above, so the ids are compared as
    // well.
    EXPECT_NE(menu->androidUnitId, summary->androidUnitId);
    EXPECT_TRUE(ads->adsSettings->key.empty()) << "No key is checked in";

    const Ref<AchievementsManager> achievements = AchievementsManager::Instance();
    // The references are checked before the name is read through one of them; a missing one ends
    // the test here instead of dereferencing null.
    ASSERT_TRUE(achievements && achievements->staticCrane && achievements->pipeProject && achievements->churchProject);
    EXPECT_EQ(achievements->staticCrane->name, "TowerCrane");
}

TEST_F(ServiceContentTest, AchievementsUseTheElevenIdsAndThoseCheckedWithOneNeedOne) {
    const auto list = Resources::Load<AchievementsList>(AchievementsList::kPath);
    ASSERT_TRUE(list);
    std::vector<std::string> ids;
    for (const auto& each : list->achievements) {
        // Several achievements may share an id. Collecting each id once makes the match below a
        // check on the set of ids, whatever the number of assets behind each. The term is still
        // checked for every asset.
        AddUnique(ids, each->achievementID);
        EXPECT_TRUE(Localization::HasTerm(Localization::Term("ACHIEVEMENT_", each->achievementID))) << each->name;
    }
    EXPECT_THAT(ids, testing::UnorderedElementsAre("buy_crane", "store_buy", "earn_money", "digging", "plot",
                                                   "allplots", "special_building", "pipes", "church",
                                                   "excavator_distance", "play_time"));
    // For these ids a required value other than 1 fails. The remaining six ids are left out of the
    // check, so their values may be tuned without touching this test.
    const std::vector<std::string> checkedWithOne{"buy_crane", "plot", "allplots", "special_building", "church"};
    for (const auto& each : list->achievements) {
        if (Contains(checkedWithOne, each->achievementID)) {
            EXPECT_EQ(each->requiredValue, 1) << each->achievementID;
        }
    }
}

} // namespace
} // namespace bw

namespace bw {
namespace {

// The asset's path is the folder, a slash and the enumerator's name, so renaming an enumerator
// without its asset breaks the lookup. A new message type has to be added to this list by hand to
// be covered.
TEST_F(ServiceContentTest, EveryMessageThatTheGameSendsHasItsAsset) {
    // Without one a message reads "Undefined" and is never kept from repeating.
    for (const NotificationTypes type : {NotificationTypes::GAMESAVED, NotificationTypes::MATERIALS_WAS_BOUGHT,
                                         NotificationTypes::CRANE_TO_WORKING_MODE, NotificationTypes::LOT_WAS_BOUGHT})
        EXPECT_TRUE(Resources::Load<NotificationObject>(std::string(NotificationObject::kFolder) + "/" +
                                                       std::string(NameOf(type))))
            << NameOf(type);
}

} // namespace
} // namespace bw
