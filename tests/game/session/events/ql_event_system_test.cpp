/*
 * Checks how named events are found through the registry, and that the game's own list is
 * complete. A lookup needs a living registry, a matching name and the exact class; if one of them
 * is missing it gives null, and raising or listening through the name then does nothing. The first
 * registry stays in charge across scenes, and later ones remove themselves. The last test pins the
 * class of each registered name, since a mismatch would go unnoticed at run time.
 */
#include "game/session/events/event_tester.h"
#include "game/session/events/named_events.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

#include <typeindex>

namespace bw {
namespace {

using RegistryTest = EngineTest;

// The resource path and the event's name are set apart because lookups go by the name, which lets
// two resources at different paths share one.
template <class E>
E& MakeEvent(std::string_view path, std::string name) {
    E& event = Resources::Add<E>(path);
    event.name = std::move(name);
    return event;
}

TEST_F(RegistryTest, LookupsFindTheFirstEventOfExactlyTheirClassOnceARegistryExists) {
    auto& list = Resources::Add<QlEventsList>("Lists/Test");
    auto& first = MakeEvent<QlEventVoid>("Lists/GameLoaded", "GameLoaded");
    // The null entry shows that a search steps over gaps, and the second GameLoaded shows that the
    // earlier of two equal names wins.
    list.events = {nullptr, first, MakeEvent<QlEventVoid>("Other/GameLoaded", "GameLoaded"),
                   MakeEvent<QlEventVoid>("Lists/FadeOut", "FadeOut")};

    EXPECT_EQ(QlEventSystem::Instance(), nullptr);
    EXPECT_EQ(QlEventSystem::GetEvent<QlEventVoid>("GameLoaded"), nullptr);

    QlEventSystem& registry = Object::Create("Registry").Add<QlEventSystem>();
    registry.eventsList = list;
    EXPECT_EQ(QlEventSystem::Instance(), &registry);
    EXPECT_EQ(QlEventSystem::GetEvent<QlEventVoid>("GameLoaded"), &first);
    // FadeOut is in the list, but as a QlEventVoid, so asking for another class finds nothing.
    EXPECT_EQ(QlEventSystem::GetEvent<QlEventFloat>("FadeOut"), nullptr);
    // Names are compared whole: FadeOut is only the beginning of this one and must not match.
    EXPECT_EQ(QlEventSystem::GetEvent<QlEventVoid>("FadeOutIn"), nullptr);

    // Writing under a name changes nothing, and events that come later are not seen.
    auto& accessor = QlEvents<QlEventVoid>::Instance();
    accessor["GameLoaded"] = Ref<QlEventVoid>(MakeEvent<QlEventVoid>("Lists/Written", "GameLoaded"));
    list.events.push_back(MakeEvent<QlEventVoid>("Lists/Late", "Late"));
    EXPECT_EQ(Ref<QlEventVoid>(accessor["GameLoaded"]), &first);
    EXPECT_EQ(Ref<QlEventVoid>(accessor["Late"]), nullptr);
}

TEST_F(RegistryTest, ALaterRegistryDestroysItselfAndTheFirstOutlivesTheScene) {
    QlEventSystem& registry = BuildEventSystem(Object::Create("Registry"));
    EXPECT_NE(Named::GameLoaded.Find(), nullptr);

    // This scene brings a second registry, so loading it tests both that the first survives the
    // change and that the newcomer gives way.
    Scenes::Define("Next", [](Scene&) { Object::Create("Later").Add<QlEventSystem>(); });
    Scenes::Load("Next");
    Tick(2);
    ASSERT_TRUE(registry.alive());
    // The whole object of the later registry is gone, not just its component.
    EXPECT_EQ(FindObject("Later"), nullptr);
    EXPECT_EQ(QlEventSystem::Instance(), &registry);
    EXPECT_NE(Named::GameLoaded.Find(), nullptr);
}

TEST_F(RegistryTest, AnUnregisteredNameRaisesNothingAndIsNeverHeard) {
    int heard = 0;
    Object& listener = Object::Create("Listener");
    // No registry exists yet, so there is no event to attach to and the listener is dropped.
    Named::GameSaved().Add(&listener, [&] { ++heard; });
    Named::GameSaved.Run();

    BuildEventSystem(Object::Create("Registry"));
    Named::GameSaved.Run();
    // The early listener was not kept for later: once the registry exists the event runs, but it
    // has to be added again to be heard.
    EXPECT_EQ(heard, 0);
    Named::GameSaved().Add(&listener, [&] { ++heard; });
    Named::GameSaved.Run();
    EXPECT_EQ(heard, 1);
}

TEST_F(RegistryTest, TheTesterStopsListeningToOneEventAfterAnother) {
    BuildEventSystem(Object::Create("Registry"));
    Log::SetThreshold(Log::Level::Warning); // It logs each event that it hears.
    Object::Create("Tester").Add<EventTester>();
    // The counts come in a fixed order, so each position in the expected lists below belongs to
    // one event.
    const auto listening = [] {
        return std::vector{Named::Test1.Find()->GetListenersCount(), Named::Test2.Find()->GetListenersCount(),
                           Named::BrakPaliwa.Find()->GetListenersCount(),
                           Named::PojazdZostalUruchomiony.Find()->GetListenersCount()};
    };
    Tick();
    EXPECT_THAT(listening(), testing::ElementsAre(1, 1, 1, 1));
    // The waits add up: the first event has lost its listener after about 3 s, the second and
    // third after 15 s, and the last after 17 s.
    Wait(3);
    EXPECT_THAT(listening(), testing::ElementsAre(0, 1, 1, 1));
    Wait(12);
    EXPECT_THAT(listening(), testing::ElementsAre(0, 0, 0, 1));
    Wait(2);
    EXPECT_THAT(listening(), testing::ElementsAre(0, 0, 0, 0));
    // The threshold is set through a static call and would otherwise stay raised for code that
    // runs afterwards.
    Log::SetThreshold(Log::Level::Info);
}

// Callers look these up by their class without testing for absence, so a wrong class is a silent fault.
TEST_F(RegistryTest, TheGameRegistersEveryNameUnderItsClassAndUnlocked) {
    // The comparison ignores order but fails on missing and on extra entries, so adding, renaming
    // or retyping a registered event needs a matching change here.
    const std::vector<std::pair<std::string, std::type_index>> expected = {
        {"SteeringEvent", typeid(QlEventStringFloat)},
        {"VehicleUiCategory", typeid(QlEventString)},
        {"ChangedVehicle", typeid(QlEventVehicle)},
        {"ChangedCargoQuantity", typeid(QlEventVehicleFloat)},
        {"CargoVehicleIsFull", typeid(QlEventVehicleObject)},
        {"GameLoaded", typeid(QlEventVoid)},
        {"GameSaved", typeid(QlEventVoid)},
        {"ProfileDeletingFailed", typeid(QlEventException)},
        {"ProjectInitialized", typeid(QlEventPlot)},
        {"ProjectFinished", typeid(QlEventPlot)},
        {"QuestFinished", typeid(QlEventQuestArea)},
        {"QuestTimeout", typeid(QlEventQuestArea)},
        {"DeliveryTaskFinished", typeid(QlEventIntBoolTask)},
        {"DeliveryTaskProgress", typeid(QlEventIntFloatTask)},
        {"DugAmountChange", typeid(QlEventIntFloat)},
        {"DirtDelivered", typeid(QlEventFloat)},
        {"DirtDeliveredFrom", typeid(QlEventIntFloat)},
        {"StoreAmountChanged", typeid(QlEventBool)},
        {"StoreProductBought", typeid(QlEventProductIntObject)},
        {"StoreSelectItem", typeid(QlEventStoreObject)},
        {"DelaerVehicleBought", typeid(QlEventVoid)},
        {"DelaerSelectItem", typeid(QlEventVehicleObject)},
        {"LotProjectsSelectItem", typeid(QlEventBuildingProject)},
        {"LotProjectSelected", typeid(QlEventVoid)},
        {"MoveVehicleOutOfTheWay", typeid(QlEventVoid)},
        {"ShowHUD", typeid(QlEventBool)},
        {"FadeOut", typeid(QlEventVoid)},
        {"FadeIn", typeid(QlEventVoid)},
        {"FadeOutInEvent", typeid(QlEventFloat)},
        {"FadeOutInTaskEvent", typeid(QlEventFloat)},
        {"ForwardInput", typeid(QlEventFloat)},
        {"ForwardLeftInput", typeid(QlEventFloat)},
        {"ForwardRightInput", typeid(QlEventFloat)},
        {"SteerInput", typeid(QlEventFloat)},
        {"test1", typeid(QlEventVoid)},
        {"BrakPaliwa", typeid(QlEventVoid)},
        {"PojazdZostalUruchomiony", typeid(QlEventVoid)},
        {"test2", typeid(QlEventIntInt)},
    };
    std::vector<std::pair<std::string, std::type_index>> registered;
    for (const Ref<QlEvent> event : Named::AllEvents().events) {
        // Applied to the dereferenced base class, typeid gives the real class of the event, which
        // is what a typed lookup depends on.
        registered.emplace_back(event->name, typeid(*event));
        // A locked event calls nobody, so one registered as locked would swallow every raise.
        EXPECT_FALSE(event->isLocked) << event->name;
    }
    EXPECT_THAT(registered, testing::UnorderedElementsAreArray(expected));
}

} // namespace
} // namespace bw
