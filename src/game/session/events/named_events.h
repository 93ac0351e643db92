#pragma once

#include "game/session/events/ql_event_system.h"

/// Every named event of the game, with its payload. `QlEvents` shows how to raise one and how to listen.
namespace bw::Named {

// Input and vehicles.

/// An action's name and its value.
inline constexpr QlEvents<QlEventStringFloat> SteeringEvent{"SteeringEvent"};
/// The control set of the vehicle that has just been started.
inline constexpr QlEvents<QlEventString> VehicleUiCategory{"VehicleUiCategory"};
inline constexpr QlEvents<QlEventVehicle> ChangedVehicle{"ChangedVehicle"};
/// How full the vehicle is, in 0..1.
inline constexpr QlEvents<QlEventVehicleFloat> ChangedCargoQuantity{"ChangedCargoQuantity"};
inline constexpr QlEvents<QlEventVehicleObject> CargoVehicleIsFull{"CargoVehicleIsFull"};
inline constexpr QlEvents<QlEventVoid> MoveVehicleOutOfTheWay{"MoveVehicleOutOfTheWay"};

// The session.

inline constexpr QlEvents<QlEventVoid> GameLoaded{"GameLoaded"};
inline constexpr QlEvents<QlEventVoid> GameSaved{"GameSaved"};
inline constexpr QlEvents<QlEventException> ProfileDeletingFailed{"ProfileDeletingFailed"};

// Construction. A leading number is the construction's id.

inline constexpr QlEvents<QlEventPlot> ProjectInitialized{"ProjectInitialized"};
/// Empty when the site is not a lot.
inline constexpr QlEvents<QlEventPlot> ProjectFinished{"ProjectFinished"};
inline constexpr QlEvents<QlEventQuestArea> QuestFinished{"QuestFinished"};
inline constexpr QlEvents<QlEventQuestArea> QuestTimeout{"QuestTimeout"};
inline constexpr QlEvents<QlEventIntBoolTask> DeliveryTaskFinished{"DeliveryTaskFinished"};
inline constexpr QlEvents<QlEventIntFloatTask> DeliveryTaskProgress{"DeliveryTaskProgress"};
/// What has been dug since the last report.
inline constexpr QlEvents<QlEventIntFloat> DugAmountChange{"DugAmountChange"};
inline constexpr QlEvents<QlEventFloat> DirtDelivered{"DirtDelivered"};
inline constexpr QlEvents<QlEventIntFloat> DirtDeliveredFrom{"DirtDeliveredFrom"};

// Stores, the dealer and the project panel.

/// Whether to notify the player.
inline constexpr QlEvents<QlEventBool> StoreAmountChanged{"StoreAmountChanged"};
inline constexpr QlEvents<QlEventProductIntObject> StoreProductBought{"StoreProductBought"};
inline constexpr QlEvents<QlEventStoreObject> StoreSelectItem{"StoreSelectItem"};
inline constexpr QlEvents<QlEventVoid> DelaerVehicleBought{"DelaerVehicleBought"};
inline constexpr QlEvents<QlEventVehicleObject> DelaerSelectItem{"DelaerSelectItem"};
inline constexpr QlEvents<QlEventBuildingProject> LotProjectsSelectItem{"LotProjectsSelectItem"};
inline constexpr QlEvents<QlEventVoid> LotProjectSelected{"LotProjectSelected"};

// The screen. The fades take seconds.

inline constexpr QlEvents<QlEventBool> ShowHUD{"ShowHUD"};
inline constexpr QlEvents<QlEventVoid> FadeOut{"FadeOut"};
inline constexpr QlEvents<QlEventVoid> FadeIn{"FadeIn"};
inline constexpr QlEvents<QlEventFloat> FadeOutInEvent{"FadeOutInEvent"};
inline constexpr QlEvents<QlEventFloat> FadeOutInTaskEvent{"FadeOutInTaskEvent"};

// Developer tools.

inline constexpr QlEvents<QlEventFloat> ForwardInput{"ForwardInput"};
inline constexpr QlEvents<QlEventFloat> ForwardLeftInput{"ForwardLeftInput"};
inline constexpr QlEvents<QlEventFloat> ForwardRightInput{"ForwardRightInput"};
inline constexpr QlEvents<QlEventFloat> SteerInput{"SteerInput"};
inline constexpr QlEvents<QlEventVoid> Test1{"test1"};
inline constexpr QlEvents<QlEventIntInt> Test2{"test2"};
inline constexpr QlEvents<QlEventVoid> BrakPaliwa{"BrakPaliwa"};
inline constexpr QlEvents<QlEventVoid> PojazdZostalUruchomiony{"PojazdZostalUruchomiony"};

/// The list for the registry, with an event for each name above. It is made on first use.
QlEventsList& AllEvents();

} // namespace bw::Named
