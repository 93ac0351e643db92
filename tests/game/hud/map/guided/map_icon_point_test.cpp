/*
 * Checks how a map icon lights its task marker, runs its pulse and sizes its drawn mesh. Icons are
 * assembled hidden and then activated, so enabling finds their markers, renderer and animator in
 * place. A selection goes out through EventsManager to every icon at once, and each one settles
 * its own marker, while pulses and meshes are driven by calls on the icon itself.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/hud/map/map_icon_point.h"
#include "game/session/events/events_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class MapIconPointTest : public EngineTest {
protected:
    /// An icon of a loose target, with both markers, a drawn mesh and a pulse.
    MapIconPoint& Icon(Object& target, MapIconPoint::MapIconType type = MapIconPoint::MapIconType::OTHER) {
        // Only the marker objects are assigned here; the renderer that TaskLit reads is left for
        // the icon to find when it is enabled.
        Object& holder = Object::Create("Icon").Hidden();
        MapIconPoint& icon = holder.Add<MapIconPoint>();
        icon.type = type;
        icon.other = target.transform();
        icon.currentTarget = holder.Child("Target");
        icon.curretnTask = holder.Child("Task");
        icon.currentTarget->Add<MeshRenderer>();
        icon.curretnTask->Add<MeshRenderer>();
        icon.icon = holder.Child("Drawn").Add<MeshRenderer>();
        holder.Add<Animator>();
        holder.SetActive(true);
        return icon;
    }

    static bool TaskLit(const MapIconPoint& icon) { return icon.currentTaskRenderer->enabled(); }
    static bool Pulsing(const MapIconPoint& icon) { return icon.Get<Animator>()->enabled(); }

    Object& first = Object::Create("First site");
    Object& second = Object::Create("Second site");
};

TEST_F(MapIconPointTest, TheTaskMarkerGoesToTheIconOfTheSelectedTarget) {
    MapIconPoint &a = Icon(first), &b = Icon(second);
    // Enabling puts the marker out with its flag, so the first selection of an icon's own target lights it.
    ASSERT_FALSE(TaskLit(a) || TaskLit(b));
    EXPECT_FALSE(a.isCurrentTarget);

    EventsManager::SelectedTargetMapIconPoint(first.transform());
    EXPECT_TRUE(TaskLit(a));
    EXPECT_FALSE(TaskLit(b));

    EventsManager::SelectedTargetMapIconPoint(second.transform());
    EXPECT_FALSE(TaskLit(a));
    EXPECT_TRUE(TaskLit(b));

    // Selecting the same target again changes nothing on its icon, and any other icon gives its marker up.
    b.LightTaskMarker(false);
    a.LightTaskMarker(true);
    // The markers were just set by hand to the opposite of the selection. The second icon already
    // counts as current, so it does not relight its marker, while the first puts its own out.
    EventsManager::SelectedTargetMapIconPoint(second.transform());
    EXPECT_FALSE(TaskLit(b));
    EXPECT_FALSE(TaskLit(a));

    EventsManager::SelectedTargetMapIconPoint(nullptr);
    MapIconPoint::ClearTaskMarkers();
    EXPECT_FALSE(TaskLit(a) || TaskLit(b));
}

TEST_F(MapIconPointTest, APulseStopsASecondAfterItIsHiddenUnlessShownAgain) {
    MapIconPoint& icon = Icon(first);
    EXPECT_FALSE(Pulsing(icon));
    icon.ShowPulse();
    EXPECT_TRUE(icon.Get<Animator>()->GetBool("IsActive"));
    icon.HidePulse();
    Wait(0.5f);
    EXPECT_TRUE(Pulsing(icon));
    // The first hide would have stopped the pulse one second after it, halfway through the next
    // wait. Still pulsing at the end of that wait means the new showing cancelled the stop.
    icon.ShowPulse();
    Wait(1);
    EXPECT_TRUE(Pulsing(icon));
    icon.HidePulse();
    Wait(1.1f);
    EXPECT_FALSE(Pulsing(icon));
    EXPECT_FALSE(icon.Get<Animator>()->GetBool("IsActive"));
}

TEST_F(MapIconPointTest, LooseObjectsAreDrawnAtAQuarterOfTheirMesh) {
    using Type = MapIconPoint::MapIconType;
    const MeshPtr mesh = std::make_shared<Mesh>();
    for (const auto& [type, scale] :
         {std::pair{Type::VEHICLE, 1.0f}, {Type::PRODUCT, 0.25f}, {Type::SNAPPABLE, 0.25f}}) {
        MapIconPoint& icon = Icon(first, type);
        icon.mesh = mesh;
        // The mesh is assigned after the icon was enabled, so it takes a refresh to reach the
        // renderer.
        icon.Refresh();
        EXPECT_EQ(icon.icon->mesh, mesh);
        EXPECT_EQ(icon.icon->transform().localScale(), kOne * scale) << int(type);
        // The quarter size applies to the drawn child alone; the icon's own scale stays under the
        // control of newLocalScale.
        EXPECT_EQ(icon.transform().localScale(), icon.newLocalScale);
    }
}

} // namespace
} // namespace bw
