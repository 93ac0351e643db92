#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace bw {

class DragableObject;
class MainBase;
class MapItem;
class MeshRenderer;
class OnMapArea;
class Place;
class Plot;
class QuestArea;
class SpecialBuilding;
class Vehicle;

/// Marks something in the world for the map's camera, on the layer "Map".
class MapIconPoint : public Component {
public:
    enum class MapIconType { STORE, PLOT, VEHICLE, CONTRACT, BASE, PRODUCT, SNAPPABLE, OTHER };

    MapIconType type = MapIconType::PLOT;
    // What it marks.
    Ref<Plot> plot;
    Ref<SpecialBuilding> specialBuilding;
    Ref<QuestArea> questArea; ///< A timed contract's site.
    Ref<Vehicle> vehicle;
    Ref<MainBase> mainBase;
    Ref<Place> store;
    Ref<Transform> other;
    Ref<DragableObject> dragableObject;

    MeshPtr mesh;        ///< Of a vehicle, product or element. A vehicle's icon is recognised by it.
    int priority = 0;    ///< Rows are listed in rising order of it.
    bool animate = true; ///< The rotator follows the driven vehicle's heading, as the small map does.
    Ref<MeshRenderer> icon;
    Ref<Object> currentTarget; ///< Its renderer is lit while the icon's site is tracked.
    Ref<Object> curretnTask;   ///< Its renderer is lit while the icon marks the target of the current step.
    MaterialPtr ownedItem, availableItem;
    bool refreshOnStart = false;
    Ref<MapItem> listItem; ///< Its row, once the map has made one.
    Ref<Transform> rotator;
    bool isCurrentTarget = true;
    Ref<MeshRenderer> currentTaskRenderer, currentTargetRend;
    Vec3 newLocalScale = kOne * 16.1236f;

    /// Restyles the icon after its target.
    void Refresh();
    void ResetScale() { transform().SetLocalScale(newLocalScale); }
    bool IsPointingAt(Ref<Transform> target) const;
    /// The lot, the special building or the contract site; empty for other icons.
    Ref<OnMapArea> Site() const;

    void LightTargetMarker(bool lit);
    void LightTaskMarker(bool lit);
    /// Puts out the task marker of every icon.
    static void ClearTaskMarkers();
    /// Lights the task marker of every icon that has the mesh of this vehicle.
    static void MarkVehicle(const Vehicle& wanted);

    void ProjectChanged(Ref<OnMapArea> area, bool refreshUI);
    void ProjectFinished(Ref<OnMapArea> area);
    void OnTargetSelected(Ref<Transform> target);
    void CheckTransform();
    void VehicleChanged() { CheckTransform(); }
    void MapIsOn(bool on) { mapIsOn = on; }
    void ShowPulse();
    void HidePulse();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void FollowHeading();

    Ref<Transform> playerTransform;
    RoutineHandle pulseSwitchOff_;
    bool mapIsOn = false;
};

/// Marks the renderer of the player's own icon.
class MapIconPlayerColor : public Component {
public:
    Ref<MeshRenderer> iconRenderer;

    void SetIconColor(int /*color*/) {}
};

/// Marks a row's tracking button.
class MapTrackingButton : public Component {};

} // namespace bw
