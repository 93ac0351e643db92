/*
 * Declares static events and, for each, a small function that raises it. A sender calls the
 * function, which hands its arguments on unchanged and unchecked, and listeners subscribe to the
 * event itself. The functions store nothing and do none of the work they announce, so the sender
 * must have made the change and must keep related events in order. `ErrorEventsManager` does the
 * same for caught errors.
 */
#pragma once

#include "engine/scene/component.h"

namespace bw {

// Names are enough here, because the events pass these types by reference or by `Ref`. Code that
// looks inside one includes its own header.
class ConstructionTask;
class OnMapArea;
class Player;
class Product;
class Vehicle;
class VehicleType;

/// The hub through which the session, the sites, the vehicles and the interface tell each other of changes.
///
/// The events are static, so listening and raising need no hub object. The object in the level only keeps the beat
/// of `OnRefreshResources`.
class EventsManager : public Component {
public:
    static Ref<EventsManager> Instance();

    // The session.

    using PlayerLoaded = Event<Player&>::Callback;
    // A reference cannot be empty, unlike the `Ref` arguments further down, so the sender needs a
    // loaded player in hand.
    static inline StaticEvent<Player&> OnPlayerLoaded;
    using GameStartedAction = Event<>::Callback;
    static inline StaticEvent<> OnGameStarted;
    using GameLoadedAction = Event<>::Callback;
    static inline StaticEvent<> OnGameLoaded;
    using GameSavedAction = Event<>::Callback;
    // `SocialManager` reports the company's experience on this event, so the current profile
    // should hold its final numbers when it is raised.
    static inline StaticEvent<> OnGameSaved;
    using NightStart = Event<>::Callback;
    static inline StaticEvent<> OnNightStart;
    using DayStart = Event<>::Callback;
    static inline StaticEvent<> OnDayStart;
    using AmountChangeAction = Event<>::Callback;
    // Raised on the hub's beat and by direct calls to `RefreshResources`. It tells nothing of what
    // changed, so a listener reads the values again.
    static inline StaticEvent<> OnRefreshResources;
    using RefreshResourcesAction = Event<>::Callback;
    static inline StaticEvent<> OnAmountChange;

    static void PlayerLoad(Player& player) { OnPlayerLoaded.Raise(player); }
    static void GameStarted() { OnGameStarted.Raise(); }
    static void GameLoaded() { OnGameLoaded.Raise(); }
    static void GameSaved() { OnGameSaved.Raise(); }
    static void StartNight() { OnNightStart.Raise(); }
    static void StartDay() { OnDayStart.Raise(); }
    // An extra call refreshes at once and does not shift the beat, which counts its own seconds.
    static void RefreshResources() { OnRefreshResources.Raise(); }
    static void AmountChanged() { OnAmountChange.Raise(); }

    // Vehicles.

    using VehicleChangedAction = Event<Vehicle&>::Callback;
    static inline StaticEvent<Vehicle&> OnChangeVehicle;
    /// The kind of machine, and "Drive", "Work" or the name of one of its control sets.
    using ChangeSteeringTypeAction = Event<const std::string&, const std::string&>::Callback;
    // Both strings are temporaries made for the raise, so a listener that keeps one must copy it.
    static inline StaticEvent<const std::string&, const std::string&> OnChangeSteeringType;
    using ShowCraneButtonAction = Event<bool>::Callback;
    // One event serves both directions: true shows the button, false hides it.
    static inline StaticEvent<bool> OnShowCraneButton;

    static void VehicleChanged(Vehicle& newVehicle) { OnChangeVehicle.Raise(newVehicle); }
    static void ChangeSteeringType(std::string_view vehicle, std::string_view steeringType);
    static void ShowCraneButton(bool value) { OnShowCraneButton.Raise(value); }

    // Construction. A landmark reports the construction id -1 and no task.

    /// The construction id, the share that is done in 0..1, and the step's task.
    using ConstructionProgressAction = Event<int, float, Ref<ConstructionTask>>::Callback;
    // The task can be empty, so a listener checks it before use, and it must not take the id -1
    // for an index.
    static inline StaticEvent<int, float, Ref<ConstructionTask>> OnConstructionProgress;
    using ConstructionFinishAction = Event<int, bool, Ref<ConstructionTask>>::Callback;
    static inline StaticEvent<int, bool, Ref<ConstructionTask>> OnConstructionFinish;
    using PrepareNextTaskAction = Event<>::Callback;
    static inline StaticEvent<> OnPrepareNextTask;
    using NextTaskAction = Event<>::Callback;
    static inline StaticEvent<> OnNextTask;
    using ProjectFinishedAction = Event<Ref<OnMapArea>>::Callback;
    static inline StaticEvent<Ref<OnMapArea>> OnProjectFinished;
    using EnableSkippAction = Event<Ref<OnMapArea>>::Callback;
    static inline StaticEvent<Ref<OnMapArea>> OnEnableSkipp;
    using DisableSkippAction = Event<Ref<OnMapArea>>::Callback;
    static inline StaticEvent<Ref<OnMapArea>> OnDisableSkipp;

    // Despite its name, `percentage` is a share: a step that is half done passes 0.5, not 50. The
    // value is not clamped on its way.
    static void ConstructionProgressFun(int building, float percentage, Ref<ConstructionTask> task) {
        OnConstructionProgress.Raise(building, percentage, task);
    }
    static void ConstructionFinishFun(int building, bool state, Ref<ConstructionTask> task) {
        OnConstructionFinish.Raise(building, state, task);
    }
    // Neither this nor `NextTask` raises the other, so the sender decides when each is due.
    static void PrepareNextTask() { OnPrepareNextTask.Raise(); }
    static void NextTask() { OnNextTask.Raise(); }
    static void ProjectFinished(Ref<OnMapArea> area) { OnProjectFinished.Raise(area); }
    // Nothing here remembers which areas are enabled. The sender pairs this with `DisableSkipp`
    // for the same area.
    static void EnableSkipp(Ref<OnMapArea> area) { OnEnableSkipp.Raise(area); }
    static void DisableSkipp(Ref<OnMapArea> area) { OnDisableSkipp.Raise(area); }

    // Stores and the dealer. The text is the store's name.

    using ProductSpawnAction = Event<Product&, const std::string&>::Callback;
    // Has the same arguments as `OnNoSpaceInStoreAction`, so a listener that wants both outcomes
    // subscribes to both and can share its code.
    static inline StaticEvent<Product&, const std::string&> OnProductSpawnAction;
    using NoSpaceInStoreAction = Event<Product&, const std::string&>::Callback;
    static inline StaticEvent<Product&, const std::string&> OnNoSpaceInStoreAction;
    using ProductBoughtNotificationAction = Event<Product&>::Callback;
    static inline StaticEvent<Product&> OnProductBoughtNotificationAction;
    /// The category and the level that the dealer is to show.
    using DealerSelectVehicleAction = Event<Ref<VehicleType>, int>::Callback;
    static inline StaticEvent<Ref<VehicleType>, int> OnDealerSelectVehicle;

    static void ProductSpawned(Product& product, const std::string& storeName) {
        OnProductSpawnAction.Raise(product, storeName);
    }
    // Only announces the lack of space. What becomes of the product is left to the sender and the
    // listeners.
    static void NoSpaceInStore(Product& product, const std::string& storeName) {
        OnNoSpaceInStoreAction.Raise(product, storeName);
    }
    // Takes no money and places nothing; it tells that a purchase was made.
    static void ProductBoughtNotification(Product& product) { OnProductBoughtNotificationAction.Raise(product); }
    // The category may be an empty `Ref` and the level is not checked against it, so the listener
    // has to deal with both.
    static void DealerSelectVehicle(Ref<VehicleType> type, int level) { OnDealerSelectVehicle.Raise(type, level); }

    // The map, notifications and screen fades.

    using MapEnableAction = Event<bool>::Callback;
    static inline StaticEvent<bool> OnMapEnableAction;
    /// Empty when no site is tracked any more.
    using SelectedTargetMapIconPointAction = Event<Ref<Transform>>::Callback;
    // The target travels as a `Ref`, so a listener that keeps it should test it again before each
    // use.
    static inline StaticEvent<Ref<Transform>> OnSelectedTargetMapIconPoint;
    using NotificationCountChange = Event<>::Callback;
    // Carries no number; a listener looks the count up itself.
    static inline StaticEvent<> OnNotificationCountChange;
    using ShowNotificationPopupAction = Event<>::Callback;
    static inline StaticEvent<> OnShowNotificationPopupAction;
    using FadeOutScreenAction = Event<>::Callback;
    static inline StaticEvent<> OnFadeOutScreen;
    using FadeInScreenAction = Event<>::Callback;
    static inline StaticEvent<> OnFadeInScreen;
    using FadeOutInScreenAction = Event<float>::Callback;
    // Passes a time in seconds, while the separate fades above pass none.
    static inline StaticEvent<float> OnFadeOutInScreen;
    using FadeOutInTaskScreenAction = Event<float>::Callback;
    // A channel apart from `OnFadeOutInScreen`: raising one is not heard on the other.
    static inline StaticEvent<float> OnFadeOutInTaskScreen;

    static void MapEnable(bool shown) { OnMapEnableAction.Raise(shown); }
    // Pass an empty `Ref` to end the tracking; there is no separate event for that.
    static void SelectedTargetMapIconPoint(Ref<Transform> target) { OnSelectedTargetMapIconPoint.Raise(target); }
    static void UpdateNotificationCount() { OnNotificationCountChange.Raise(); }
    static void ShowNotificationPopup() { OnShowNotificationPopupAction.Raise(); }
    static void FadeOutScreen() { OnFadeOutScreen.Raise(); }
    static void FadeInScreen() { OnFadeInScreen.Raise(); }
    static void FadeOutInScreen(float seconds) { OnFadeOutInScreen.Raise(seconds); }
    static void FadeOutInTaskScreen(float seconds) { OnFadeOutInTaskScreen.Raise(seconds); }

private:
    // Starts the beat, so a level without this object still has all the events but no regular
    // refresh.
    void OnStart() override;
    Routine KeepRefreshing();
};

/// A second hub, for reporting a caught error.
class ErrorEventsManager : public Component {
public:
    static Ref<ErrorEventsManager> Instance();

    /// A title, the message and a stack trace.
    using GameExceptionAction = Event<const std::string&, const std::string&, const std::string&>::Callback;
    // All three arguments have the same type, so a swapped order compiles unnoticed. Keep to
    // title, message, trace.
    static inline StaticEvent<const std::string&, const std::string&, const std::string&> OnGameExceptionAction;

    static void GameException(const std::string& title, const std::string& message, const std::string& stacktrace) {
        OnGameExceptionAction.Raise(title, message, stacktrace);
    }

private:
    // The object outlives a change of scene. `EventsManager` asks for no such thing, so its beat
    // belongs to the level it is placed in.
    void OnCreate() override { object().KeepAcrossScenes(); }
};

} // namespace bw
