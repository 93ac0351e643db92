#pragma once

#include "game/session/events/ql_event_system.h"

/// Every named event of the game, with its payload. `NamedEvent` shows how to raise one and how to listen.
namespace bw::Named {

// Input and vehicles.

/// An action's name and its value.
inline constexpr NamedEvent<QlEventStringFloat> SteeringEvent{"SteeringEvent"};
/// The control set of the vehicle that has just been started.
inline constexpr NamedEvent<QlEventString> VehicleUiCategory{"VehicleUiCategory"};
inline constexpr NamedEvent<QlEventVehicle> ChangedVehicle{"ChangedVehicle"};
/// How full the vehicle is, in 0..1.
inline constexpr NamedEvent<QlEventVehicleFloat> ChangedCargoQuantity{"ChangedCargoQuantity"};
inline constexpr NamedEvent<QlEventVehicleObject> CargoVehicleIsFull{"CargoVehicleIsFull"};
inline constexpr NamedEvent<QlEventVoid> MoveVehicleOutOfTheWay{"MoveVehicleOutOfTheWay"};

// The session.

inline constexpr NamedEvent<QlEventVoid> GameLoaded{"GameLoaded"};
inline constexpr NamedEvent<QlEventVoid> GameSaved{"GameSaved"};
inline constexpr NamedEvent<QlEventException> ProfileDeletingFailed{"ProfileDeletingFailed"};

// Construction. A leading number is the construction's id.

inline constexpr NamedEvent<QlEventPlot> ProjectInitialized{"ProjectInitialized"};
/// Empty when the site is not a lot.
inline constexpr NamedEvent<QlEventPlot> ProjectFinished{"ProjectFinished"};
inline constexpr NamedEvent<QlEventQuestArea> QuestFinished{"QuestFinished"};
inline constexpr NamedEvent<QlEventQuestArea> QuestTimeout{"QuestTimeout"};
inline constexpr NamedEvent<QlEventIntBoolTask> DeliveryTaskFinished{"DeliveryTaskFinished"};
inline constexpr NamedEvent<QlEventIntFloatTask> DeliveryTaskProgress{"DeliveryTaskProgress"};
/// What has been dug since the last report.
inline constexpr NamedEvent<QlEventIntFloat> DugAmountChange{"DugAmountChange"};
inline constexpr NamedEvent<QlEventFloat> DirtDelivered{"DirtDelivered"};
inline constexpr NamedEvent<QlEventIntFloat> DirtDeliveredFrom{"DirtDeliveredFrom"};

// Stores, the dealer and the project panel.

/// Whether to notify the player.
inline constexpr NamedEvent<QlEventBool> StoreAmountChanged{"StoreAmountChanged"};
inline constexpr NamedEvent<QlEventProductIntObject> StoreProductBought{"StoreProductBought"};
inline constexpr NamedEvent<QlEventStoreObject> StoreSelectItem{"StoreSelectItem"};
inline constexpr NamedEvent<QlEventVoid> DelaerVehicleBought{"DelaerVehicleBought"};
inline constexpr NamedEvent<QlEventVehicleObject> DelaerSelectItem{"DelaerSelectItem"};
inline constexpr NamedEvent<QlEventBuildingProject> LotProjectsSelectItem{"LotProjectsSelectItem"};
inline constexpr NamedEvent<QlEventVoid> LotProjectSelected{"LotProjectSelected"};

// The screen. The fades take seconds.

inline constexpr NamedEvent<QlEventBool> ShowHUD{"ShowHUD"};
inline constexpr NamedEvent<QlEventVoid> FadeOut{"FadeOut"};
inline constexpr NamedEvent<QlEventVoid> FadeIn{"FadeIn"};
inline constexpr NamedEvent<QlEventFloat> FadeOutInEvent{"FadeOutInEvent"};
inline constexpr NamedEvent<QlEventFloat> FadeOutInTaskEvent{"FadeOutInTaskEvent"};

// Developer tools.

inline constexpr NamedEvent<QlEventFloat> ForwardInput{"ForwardInput"};
inline constexpr NamedEvent<QlEventFloat> ForwardLeftInput{"ForwardLeftInput"};
inline constexpr NamedEvent<QlEventFloat> ForwardRightInput{"ForwardRightInput"};
inline constexpr NamedEvent<QlEventFloat> SteerInput{"SteerInput"};
inline constexpr NamedEvent<QlEventVoid> Test1{"test1"};
inline constexpr NamedEvent<QlEventIntInt> Test2{"test2"};
inline constexpr NamedEvent<QlEventVoid> BrakPaliwa{"BrakPaliwa"};
inline constexpr NamedEvent<QlEventVoid> PojazdZostalUruchomiony{"PojazdZostalUruchomiony"};

/// The list for the registry, with an event for each name above. It is made on first use.
QlEventsList& AllEvents();

} // namespace bw::Named

namespace bw {

/// Puts the registry of every named event on `root`. The first scene holds it, and it outlives every scene after.
QlEventSystem& BuildEventSystem(Object& root);

} // namespace bw
