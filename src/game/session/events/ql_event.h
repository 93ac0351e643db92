#pragma once

#include "engine/core/event.h"
#include "engine/scene/resources.h"

#include <exception>

namespace bw {

class Building;
class BuildingProject;
class ConstructionTask;
class Plot;
class Product;
class ProductsStore;
class QuestArea;
class Vehicle;
class VehicleObject;

/// An event that is found by its name. This is what the events of every payload share.
class QlEvent : public Asset {
public:
    std::string description;
    bool isLocked = false; ///< A locked event calls nobody.
    bool showLog = false;  ///< Logs every operation.

    virtual int GetListenersCount() const = 0;

protected:
    enum class Change { Add, Remove };

    /// Logs the event's name followed by `what`, if `showLog` is set.
    void Trace(std::string_view what) const;
    void TraceChange(Change change) const;
    /// Whether a run reaches anybody.
    bool BeginRun(int listenerCount) const;
};

template <class... Args>
class QlEventOf final : public QlEvent {
public:
    using Listeners = Event<Args...>;

    Listeners ev;

    template <class Owner, class Handler>
    QlEventOf& Add(Owner* owner, Handler handler) {
        TraceChange(Change::Add);
        ev.Add(owner, std::move(handler));
        return *this;
    }
    template <class Method>
    QlEventOf& Remove(const Tracked* owner, Method method) {
        TraceChange(Change::Remove);
        ev.Remove(owner, method);
        return *this;
    }

    void Run(Args... args) const {
        if (!BeginRun(ev.ListenerCount())) return;
        ev.Raise(args...);
        Trace(" successful called");
    }
    /// Counts before the run, and also when the event is locked.
    int RunAndReturnListenersCount(Args... args) const {
        Trace(" --- RunAndReturnListenersCount()");
        const int count = GetListenersCount();
        Run(args...);
        return count;
    }
    int GetListenersCount() const override {
        Trace(" --- GetListenersCount()");
        return ev.ListenerCount();
    }
};

using QlEventVoid = QlEventOf<>;
using QlEventBool = QlEventOf<bool>;
using QlEventInt = QlEventOf<int>;
using QlEventFloat = QlEventOf<float>;
using QlEventString = QlEventOf<const std::string&>;
using QlEventStringFloat = QlEventOf<const std::string&, float>;
using QlEventIntInt = QlEventOf<int, int>;
using QlEventIntFloat = QlEventOf<int, float>;
using QlEventIntFloatTask = QlEventOf<int, float, Ref<ConstructionTask>>;
using QlEventIntBoolTask = QlEventOf<int, bool, Ref<ConstructionTask>>;
using QlEventVehicle = QlEventOf<Vehicle&>;
using QlEventVehicleFloat = QlEventOf<Vehicle&, float>;
using QlEventVehicleObject = QlEventOf<Ref<VehicleObject>>;
using QlEventPlot = QlEventOf<Ref<Plot>>;
using QlEventQuestArea = QlEventOf<QuestArea&>;
using QlEventBuildingFloat = QlEventOf<Building&, float>;
using QlEventBuildingFloatTask = QlEventOf<Building&, float, Ref<ConstructionTask>>;
using QlEventBuildingBoolTask = QlEventOf<Building&, bool, Ref<ConstructionTask>>;
using QlEventBuildingProject = QlEventOf<Ref<BuildingProject>>;
using QlEventProductIntObject = QlEventOf<Ref<Product>, int>;
using QlEventStoreObject = QlEventOf<Ref<ProductsStore>>;
using QlEventException = QlEventOf<const std::exception&>;

} // namespace bw
