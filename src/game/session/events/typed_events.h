/*
 * Gives each payload shape a concrete event class. Every class passes itself to `QlEventOf` as
 * `Self`, which supplies adding, removing and running, and reads the log texts through `Self::`,
 * so a constant declared here replaces the inherited one at compile time.
 * `QlEventSystem::GetEvent` compares exact types, so a name resolves only when it is asked for
 * with the very class that its event has; a class with the same payload will not do.
 */
#pragma once

#include "game/session/events/ql_event.h"

#include <exception>

// One class of named event for each shape of payload. They differ only in the payload, in the name of what a
// listener is called as, in whether `+` and `-` test the listener for absence, and in the texts that they log.
namespace bw {

// Declarations are enough here because the payloads name these types only as references or inside
// `Ref`. A listener that uses their members needs the full definition.
class Building;
class BuildingProject;
class ConstructionTask;
class Plot;
class Product;
class ProductsStore;
class QuestArea;
class Vehicle;
class VehicleObject;

class QlEventVoid final : public QlEventOf<QlEventVoid> {
public:
    using VoidFunction = Function;
    // With false, `event + listener` still reaches `Add` when the owner is absent. `Add`
    // subscribes nothing but returns the event, so `event = event + listener` keeps its event,
    // where the default of true would leave null.
    static constexpr bool kOperatorsTestForAbsence = false;
};

class QlEventBool final : public QlEventOf<QlEventBool, bool> {
public:
    using BoolFunction = Function;
};

class QlEventInt final : public QlEventOf<QlEventInt, int> {
public:
    using IntFunction = Function;
};

class QlEventFloat final : public QlEventOf<QlEventFloat, float> {
public:
    using FloatFunction = Function;
};

// The text is passed by reference, so a listener that needs it after the run must keep a copy.
class QlEventString final : public QlEventOf<QlEventString, const std::string&> {
public:
    using StringFunction = Function;
};

class QlEventStringFloat final : public QlEventOf<QlEventStringFloat, const std::string&, float> {
public:
    using StringFloatFunction = Function;
    static constexpr bool kOperatorsTestForAbsence = false;
    // Three classes log this same text; the event's name, which `Trace` puts in front, tells them
    // apart.
    static constexpr std::string_view kAddText = " --- operator +(QlEventVoid a, VoidFunction b)";
};

class QlEventIntInt final : public QlEventOf<QlEventIntInt, int, int> {
public:
    using IntIntFunction = Function;
    static constexpr bool kOperatorsTestForAbsence = false;
    static constexpr std::string_view kAddText = " --- operator +(QlEventVoid a, VoidFunction b)";
};

class QlEventIntFloat final : public QlEventOf<QlEventIntFloat, int, float> {
public:
    using IntFloatFunction = Function;
};

class QlEventIntFloatTask final : public QlEventOf<QlEventIntFloatTask, int, float, Ref<ConstructionTask>> {
public:
    using IntFloatTaskFunction = Function;
};

class QlEventIntBoolTask final : public QlEventOf<QlEventIntBoolTask, int, bool, Ref<ConstructionTask>> {
public:
    using IntBoolTaskFunction = Function;
};

// The payload is a reference, so whoever raises the event must have a vehicle. The classes that
// carry a `Ref` can pass an empty one.
class QlEventVehicle final : public QlEventOf<QlEventVehicle, Vehicle&> {
public:
    using VehicleFunction = Function;
    static constexpr std::string_view kAddText = " --- Add(VehicleFunction b)";
    static constexpr std::string_view kRemoveText = " --- Remove(VehicleFunction b)";
};

class QlEventVehicleFloat final : public QlEventOf<QlEventVehicleFloat, Vehicle&, float> {
public:
    using VehicleFloatFunction = Function;
    static constexpr bool kOperatorsTestForAbsence = false;
    static constexpr std::string_view kAddText = " --- operator +(QlEventVoid a, VoidFunction b)";
};

// `VoidFunction` here is called with the asset; the alias is the same `Function` as in the other
// classes.
class QlEventVehicleObject final : public QlEventOf<QlEventVehicleObject, Ref<VehicleObject>> {
public:
    using VoidFunction = Function;
};

// The plot can be empty, as in `ProjectFinished`, so listeners must test it before use.
class QlEventPlot final : public QlEventOf<QlEventPlot, Ref<Plot>> {
public:
    using PlotFunction = Function;
};

class QlEventQuestArea final : public QlEventOf<QlEventQuestArea, QuestArea&> {
public:
    using QuestAreaFunction = Function;
};

class QlEventBuildingFloat final : public QlEventOf<QlEventBuildingFloat, Building&, float> {
public:
    using BuildingFloatFunction = Function;
};

// Shaped like `QlEventIntFloatTask`, with the building itself in place of the number.
class QlEventBuildingFloatTask final
    : public QlEventOf<QlEventBuildingFloatTask, Building&, float, Ref<ConstructionTask>> {
public:
    using BuildingFloatTaskFunction = Function;
};

class QlEventBuildingBoolTask final
    : public QlEventOf<QlEventBuildingBoolTask, Building&, bool, Ref<ConstructionTask>> {
public:
    using BuildingBoolTaskFunction = Function;
};

class QlEventBuildingProject final : public QlEventOf<QlEventBuildingProject, Ref<BuildingProject>> {
public:
    using VoidFunction = Function;
};

// Listeners receive two arguments, the product and the number; "Object" in the name adds none.
class QlEventProductIntObject final : public QlEventOf<QlEventProductIntObject, Ref<Product>, int> {
public:
    using VoidFunction = Function;
};

class QlEventStoreObject final : public QlEventOf<QlEventStoreObject, Ref<ProductsStore>> {
public:
    using VoidFunction = Function;
};

/// Carries the failure that was caught.
class QlEventException final : public QlEventOf<QlEventException, const std::exception&> {
public:
    using ExceptionFunction = Function;
};

} // namespace bw
