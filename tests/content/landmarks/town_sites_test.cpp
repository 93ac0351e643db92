/*
 * Loads the level scene on top of the active one and checks its building sites against the places
 * that the town's layout lists. The fixture's constructor brings up the catalogue and the scene;
 * the site tests then pick the layout's places of one kind, find the object of the same name and
 * pass its site through the shared ExpectSite before they look at what is special to landmarks or
 * contracts. The last test leaves the layout aside: it counts sites, plots and catalogue entries
 * to work out how far an achievement can be carried, and compares that with what the achievement
 * requires.
 */
#include "content/landmarks/landmark_sites.h"
#include "content/services/achievements_catalogue.h"
#include "game/construction/sites/plot.h"
#include "game/services/social/achievements_manager.h"
#include "content/town/layout.h"
#include "content/town/town_scenes.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/quest_area.h"
#include "game/hud/map/map_icon_point.h"
#include "game/layers.h"
#include "game/session/scene_names.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// The town's level as the game ships it, with its catalogue.
class TownSitesTest : public EngineTest {
protected:
    // Load asks for the level by name, so DefineTownScenes has to come before it. The ticks give
    // the loaded objects their first updates before a test reads them.
    TownSitesTest() {
        LoadCatalogue();
        landmarks::RegisterLandmarkContent();
        DefineLayers();
        town::DefineTownScenes();
        Scenes::Load(SceneNames::kLevel, LoadMode::Additive);
        Tick(3);
    }

    // Matches on the object's name, inactive sites included, and the first match wins. The result
    // is null when no site bears the name, so the tests assert on it before use.
    static Ref<Object> PlaceObject(const town::Place& place) {
        for (const Ref<OnMapArea> site : FindAll<OnMapArea>(Inactive::Include))
            if (site->object().name == place.name) return &site->object();
        return nullptr;
    }

    // Keeps the layout's own order, which the landmark test relies on when it takes the front
    // entry for the first job.
    static std::vector<const town::Place*> Places(town::Place::Kind kind) {
        std::vector<const town::Place*> found;
        for (const town::Place& place : town::Layout::Get().places)
            if (place.kind == kind) found.push_back(&place);
        return found;
    }

    /// The district that opens `index`-th, as the plan counts them.
    static int OpeningOrder(const District& district) {
        // The rank is the number of districts with a strictly lower minExp: with thresholds of 0,
        // 100 and 300, the district at 300 gets 2. Districts with equal thresholds share a rank.
        int earlier = 0;
        for (const Ref<District> other : Resources::LoadAll<District>(Folders::kDistricts))
            if (other->minExp < district.minExp) ++earlier;
        return earlier;
    }

    // A failed ASSERT here ends this helper but not the test that called it, so the caller goes on
    // with its own checks.
    static void ExpectSite(const OnMapArea& site, const town::Place& place) {
        ASSERT_TRUE(site.plotObj);
        EXPECT_EQ(site.plotObj->name, place.name);
        ASSERT_TRUE(site.district);
        EXPECT_EQ(OpeningOrder(*site.district), place.district);
        EXPECT_TRUE(site.vsp && site.vCounter);
        const Ref<Object> icons = site.object().Find("IconContainer");
        ASSERT_TRUE(icons);
        const Ref<MapIconPoint> icon = icons->GetInChildren<MapIconPoint>(Inactive::Include);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->type, MapIconPoint::MapIconType::CONTRACT);
        // The cast serves to form a Ref for the comparison; the site is not changed through it.
        EXPECT_EQ(icon->Site(), Ref<OnMapArea>(&const_cast<OnMapArea&>(site)));
    }
};

TEST_F(TownSitesTest, EveryLandmarkStandsOnItsPlaceWithItsProjectModelDistrictAndIcon) {
    const auto landmarks = Places(town::Place::Kind::Landmark);
    ASSERT_EQ(landmarks.size(), 5u);
    // Collects the sites of the shared pipeline project, to be compared once the loop is done.
    RefList<BuildingProject> pipes;
    for (const town::Place* place : landmarks) {
        SCOPED_TRACE(place->name);
        const Ref<Object> object = PlaceObject(*place);
        ASSERT_TRUE(object);
        const Ref<SpecialBuilding> site = object->Get<SpecialBuilding>();
        ASSERT_TRUE(site);
        ExpectSite(*site, *place);
        ASSERT_TRUE(site->project);
        EXPECT_TRUE(site->project->GetModel()) << "the finished look of " << site->project->modelName;
        ASSERT_TRUE(site->beforeConstruction);
        EXPECT_TRUE(site->beforeConstruction->activeSelf()) << "the site shows its board until it is taken";
        if (site->project->name == "Pipeline") pipes.push_back(site->project);
        // Holds for a site that is built in parts. Its project comes from three templates, and its
        // finished look must still be hidden while the board from beforeConstruction is shown; for
        // other landmarks the block is skipped.
        if (const Ref<BigSpecialBuildingManager> parts = site.As<BigSpecialBuildingManager>()) {
            ASSERT_TRUE(parts->specialProject);
            EXPECT_EQ(parts->specialProject->templatesNames.size(), 3u);
            ASSERT_TRUE(parts->afterConstruction);
            EXPECT_FALSE(parts->afterConstruction->activeSelf());
        }
    }
    ASSERT_EQ(pipes.size(), 2u) << "two pipelines, of one project";
    // Both sites must refer to one and the same project; two projects that merely share the name
    // would not do.
    EXPECT_EQ(pipes[0], pipes[1]);
    // Needs no null check of its own: the loop has already asserted on each landmark's object, the
    // front one included.
    const Ref<Object> first = PlaceObject(*landmarks.front());
    EXPECT_EQ(first->Get<SpecialBuilding>()->project->requiredExp, 0) << "the bus station is the first job";
}

TEST_F(TownSitesTest, EveryContractSiteOffersContractsOfItsOwnSizeAndTheFirstDistrictsFitTheStart) {
    const auto contracts = Places(town::Place::Kind::Contract);
    ASSERT_EQ(contracts.size(), 3u);
    for (const town::Place* place : contracts) {
        SCOPED_TRACE(place->name);
        const Ref<Object> object = PlaceObject(*place);
        ASSERT_TRUE(object);
        const Ref<QuestArea> site = object->Get<QuestArea>();
        ASSERT_TRUE(site);
        ExpectSite(*site, *place);
        // An empty list would let the loop below pass without having checked anything.
        ASSERT_FALSE(site->sortedProjects.empty());
        for (const Ref<QuestProject> offered : site->sortedProjects) {
            EXPECT_EQ(offered->size, site->size);
            EXPECT_TRUE(offered->GetModel()) << offered->modelName;
        }
        // What follows concerns the district that opens first, rank 0; a contract further out may
        // ask for experience or for machines that a new company lacks.
        if (place->district != 0) continue;
        RefList<VehicleObject> startingFleet;
        for (const char* name : {"Pickup", "FlatbedTruck", "CompactExcavator", "MobileCrane"})
            startingFleet.push_back(Folders::Find<VehicleObject>(name, Folders::kVehicles));
        // One suitable offer is enough. It must ask for no experience and also be within reach of
        // the four starting vehicles.
        const bool startable = std::ranges::any_of(site->sortedProjects, [&](Ref<QuestProject> offered) {
            return offered->requiredExp == 0 && FleetMeets(offered->GetRequiredVehicles(), startingFleet);
        });
        EXPECT_TRUE(startable) << "the first district's contract asks nothing of a new company";
    }
}

// Builds a table from achievement ID to the highest value that can be reached, then holds each
// achievement's required value against it.
TEST_F(TownSitesTest, EveryAchievementCanBeEarnedWithWhatTheTownOffers) {
    services::LoadAchievements();
    const Ref<AchievementsList> list = Resources::Load<AchievementsList>(AchievementsList::kPath);
    ASSERT_TRUE(list);
    // What each achievement counts, as the town can give it: the most that a company can reach, or "without end".
    constexpr int kEndless = std::numeric_limits<int>::max();
    int pipelines = 0, churches = 0, landmarks = 0, lots = 0;
    for (const Ref<SpecialBuilding> site : FindAll<SpecialBuilding>(Inactive::Include)) {
        // Only a landmark of one building counts as one: the parts' manager books no achievement.
        if (site.As<BigSpecialBuildingManager>() || !site->project) continue;
        ++landmarks;
        // The comparison adds 1 or 0. A pipeline or church is also counted in landmarks above, as
        // it is a special building too.
        pipelines += site->project->name == "Pipeline";
        churches += site->project->name == "Church";
    }
    lots = Count(FindAll<Plot>(Inactive::Include));
    const Ref<BuildingProjectsList> offered = Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath);
    const Ref<VehicleObject> towerCrane = Folders::Find<VehicleObject>("TowerCrane", Folders::kVehicles);
    const Ref<VehicleObject> excavator = Folders::Find<VehicleObject>("CompactExcavator", Folders::kVehicles);
    // Entries that depend on something being there hold 1 or 0, pipes and church hold the number
    // of sites, and what can be repeated holds kEndless. With two pipeline sites counted, "pipes"
    // is 2, so a required value of 3 would fail.
    const std::map<std::string, int, std::less<>> reachable = {
        {"buy_crane", towerCrane && towerCrane->coinPrice > 0 ? 1 : 0},
        {"store_buy", kEndless},
        {"earn_money", kEndless},
        {"digging", kEndless},
        {"plot", lots > 0 ? 1 : 0},
        {"allplots", lots > 0 && offered && !offered->list.empty() ? 1 : 0},
        {"special_building", landmarks > 0 ? 1 : 0},
        {"pipes", pipelines},
        {"church", churches},
        {"excavator_distance", excavator ? kEndless : 0},
        {"play_time", kEndless},
    };
    for (const Ref<SingleAchievement> each : list->achievements) {
        const auto found = reachable.find(each->achievementID);
        // An achievement with a new ID needs a row in the table above. The assertion also keeps
        // the end iterator from being dereferenced below.
        ASSERT_NE(found, reachable.end()) << "nothing in the town counts " << each->achievementID;
        // kEndless is the largest int, so such an entry meets whatever value is required.
        EXPECT_GE(found->second, each->requiredValue) << each->achievementName;
    }
}

} // namespace
} // namespace bw
