/*
 * Builds the list of named events once, keeps it among the resources and hands it to an event
 * system on a given object.
 */
#include "game/session/events/named_events.h"

namespace bw::Named {

namespace {

constexpr std::string_view kListPath = "EventsList";

// The fold runs from left to right, so the list keeps the order of the arguments. The pack lets
// one call mix event classes; an event named "X" is added at "Events/X".
template <class... Classes>
void Enlist(QlEventsList& list, NamedEvent<Classes>... names) {
    (list.events.push_back(Resources::Add<Classes>("Events/" + std::string(names.name))), ...);
}

} // namespace

QlEventsList& AllEvents() {
    // Later calls end here, so events are not enlisted twice.
    if (const Ref<QlEventsList> made = Resources::Load<QlEventsList>(kListPath)) return *made;

    // A new named event has to be added to one of the calls below to appear in the list.
    auto& list = Resources::Add<QlEventsList>(kListPath);
    Enlist(list, SteeringEvent, VehicleUiCategory, ChangedVehicle, ChangedCargoQuantity, CargoVehicleIsFull,
           MoveVehicleOutOfTheWay);
    Enlist(list, GameLoaded, GameSaved, ProfileDeletingFailed);
    Enlist(list, ProjectInitialized, ProjectFinished, QuestFinished, QuestTimeout, DeliveryTaskFinished,
           DeliveryTaskProgress, DugAmountChange, DirtDelivered, DirtDeliveredFrom);
    Enlist(list, StoreAmountChanged, StoreProductBought, StoreSelectItem, DelaerVehicleBought, DelaerSelectItem,
           LotProjectsSelectItem, LotProjectSelected);
    Enlist(list, ShowHUD, FadeOut, FadeIn, FadeOutInEvent, FadeOutInTaskEvent);
    // The last four are those that `EventTester` runs.
    Enlist(list, ForwardInput, ForwardLeftInput, ForwardRightInput, SteerInput, Test1, Test2, BrakPaliwa,
           PojazdZostalUruchomiony);
    return list;
}

} // namespace bw::Named

namespace bw {

// Each call adds a new component to `root`, while the list is built only by the first.
QlEventSystem& BuildEventSystem(Object& root) {
    auto& registry = root.Add<QlEventSystem>();
    registry.eventsList = Named::AllEvents();
    return registry;
}

} // namespace bw
