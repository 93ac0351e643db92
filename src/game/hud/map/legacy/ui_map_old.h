#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"

namespace bw {

class OnMapArea;
class Place;
class Plot;
class ScrollView;
class ScrollViewZoom;
class Transform;
class UIMapItem;
class UIMapPlot;
class UIMapTrackableProject;
class WidgetRect;

/// The older map: a picture of the town drawn with interface elements, with a marker for every site, icons of the
/// vehicles and yards, the driven vehicle's arrow and three side lists. Open it shows the whole map; closed, a corner.
class UIMapOld : public UIPanel {
public:
    /// Picture units across the whole map.
    static constexpr float kPictureSize = 2048;

    Template plotPrefab, trackableProjectPrefab, mapItemPrefab, mapIconPrefab;
    Vec3 mapWorldPiviot{-9, 0, -10};
    Vec3 mapWorldSize{5000, 0, 5000}; ///< Metres that the picture shows.
    Ref<WidgetRect> playerArrow;
    Ref<Object> plotsParent; ///< The picture, which holds markers and icons.
    Ref<Object> trackableProjectsParent, vehiclesParent, otherParent;
    Ref<ScrollView> scrollRect;
    Ref<Object> minimapNorth, minimapTarget;
    Ref<Object> trackingSign;
    Ref<WidgetRect> destinationSign;
    Ref<Transform> playerPos;
    float targetingSpeed = 1; ///< Of the pan towards the arrow while closed.
    float mapRotatingSpeed = 1;
    float minimapScaleFactor = 2;
    RefList<UIMapTrackableProject> plotsList;
    RefList<UIMapItem> vehiclesList, otherList;
    RefList<Place> other; ///< The yards, found once.
    RefList<OnMapArea> areas;
    RefList<UIMapPlot> plotRectTranPool; ///< Markers made so far, reused at every build.
    Vec3 worldCenterOffset;
    Ref<Object> com; ///< "CenterOfTheMap".
    float lastStateChange = -1;
    bool isOpen = false;
    Ref<Plot> currentTrackingPlot;

    /// Where a point of the world lies on the picture.
    Vec2 MapPosition(Vec3 world) const;

    void Build() override {}
    void BuildPanel();
    void SetOpen();
    void SetClose();
    void Middle();
    void Recalculate();
    /// "projects", "vehicles" or "other".
    void ShowItems(const std::string& type);
    UIMapTrackableProject& CreateProject(UIMapPlot& marker);
    void SelectProject(Ref<Plot> lot, bool select);
    void RefreshDestinationSignPos(float fx, float fz);
    void UpdatePlayerPos(float fx, float fz, float unused);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void FindCenter();
    Vec2 Factors() const;
    void BuildMarkers(Vec2 factors);
    UIMapItem& AddEntry(Ref<Object> list, const std::string& name, Vec3 world);
    Ref<ScrollViewZoom> zoom() const;
};

} // namespace bw
