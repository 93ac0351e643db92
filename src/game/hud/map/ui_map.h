#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"

namespace bw {

class Animator;
class Camera;
class MapIconPoint;
class MapItem;
class Rigidbody;
class ScrollView;
class UIMapFilter;
class Vehicle;

/// The map screen: the picture of a camera that looks straight down, beside a list with a row for each icon.
/// While it is closed, the same camera serves the small map.
class UIMap : public UIPanel {
public:
    enum class MapCameraMode { SMALL, NORMAL };

    // A component above 1 is drawn as 1.
    static constexpr Color kTrackedColor{255, 200, 0, 1};
    static constexpr Color kUntrackedColor{255, 255, 255, 1};

    MapCameraMode mode = MapCameraMode::SMALL;
    Template lotItem, contractItem, vehicleItem, storeItem, baseItem, productItem, snappableItem;
    Ref<Object> smallMap;
    Ref<Object> itemsList;          ///< Holds the rows, and their toggle group.
    Ref<Animator> showHideAnimator; ///< "IsVisible" slides the list in and out.
    Ref<Camera> renderTextureCam;
    Ref<Camera> UICamera; ///< Read by nothing: the widgets draw without a camera of their own.
    // Orthographic sizes, in metres.
    float normalCameraSize = 150, fullCameraSize = 155, minCameraSize = 120, maxCameraSize = 180;
    float mapCameraHeight = 1700;
    RefList<MapItem> mapItems;
    Ref<MapIconPoint> lastItem; ///< The icon that pulses.
    RefList<MapIconPoint> iconPoints;
    RefList<UIMapFilter> filters;
    Ref<ScrollView> scrollRect;
    Color colorW = kUntrackedColor;
    Color colorGray{0.5f, 0.5f, 0.5f, 1};
    /// Where the camera's centre may be.
    float maxX = 0, minX = -948, maxZ = -497, minZ = -1518;
    /// The world rectangle that the map covers.
    float const_maxX = 276, const_minX = -1178, const_maxZ = -296, const_minZ = -1754;
    Vec3 DragOffset;
    Vec2 DragMovementSpeed{0.5f, 0.35f};

    void Build() override {}
    void ClosePanel();

    // The camera.
    void ZoomIn();
    void ZoomOut();
    void Zoom(float value);
    /// Pushes the camera against a drag, so that the picture follows the finger.
    void MoveCamera(float dx, float dy);
    void SetDragPosition(float x, float y, float z);
    void ShowPlayerPosition();
    void ShowCurrentTask();
    void RecalculateMapBounds();
    void KeepCameraInBounds();

    // The list.
    /// Picks the icon at a pixel of the map's texture.
    void SelectItem(float x, float y);
    void ItemStateChanged(MapItem& row);
    void ShowHidePanel();
    void AddMapPoint(Ref<MapIconPoint> icon) { iconPoints.push_back(icon); }
    void UpdatePointsList();
    void SetStartFiltrs() { ShowRows(false); }
    void CheckFilters() { ShowRows(true); }
    /// Tints the rows of sites by whether they are tracked, available or locked.
    void TargetsListUpdating();
    void OnGameEnded();

    // For scenes to bind; the map needs none of them.
    void OnVehicleChange() {}
    void CheckTransform() {}
    void UIControl_OnClosePopups() {}
    void OpenCloseMapOld() {}
    void OnExitVehicleAction(Ref<Vehicle> /*vehicle*/) {}
    void OnEnterVehicleAction(Ref<Vehicle> /*vehicle*/) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ResetIconScales();
    void CenterOn(Vec3 position);
    Ref<Rigidbody> CameraBody();
    Ref<MapIconPoint> IconAt(Vec2 pixel) const;
    void SelectRow(int index);
    void RemoveOrphanedRows();
    void ShowRows(bool filtered);
    Template RowTemplate(const MapIconPoint& icon) const;
    void MakeRow(MapIconPoint& icon);
    void TintRow(MapIconPoint& icon);

    Ref<Camera> mainCamera;
    Ref<Rigidbody> cameraRigidbody;
};

} // namespace bw
