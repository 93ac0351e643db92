/*
 * Sets up the map screen with three coloured markers over the yard. BuildMapCamera makes the
 * camera that BuildMapScreen needs, and the map that returns is in turn handed to BuildSmallMap,
 * so the three calls must keep this order.
 */
#include "content/screens/map/map_screen.h"
#include "engine/modelling/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/ui_map.h"
#include "game/layers.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {
namespace {

using Type = MapIconPoint::MapIconType;

MeshPtr Marker(Color color) {
    // The colour is part of the key, so each colour gets a mesh of its own.
    return Cached(MeshKey("gallery map marker", color), [color](Model& m) {
        m.Box({0, 0.1f, 0}, {1, 0.2f, 1}, color);
    });
}

void AddIcon(Object& root, Vec3 at, Type type, Color color, int priority) {
    // Hidden until its fields are filled in: whatever MapIconPoint does on becoming active then
    // finds the type, priority and drawn icon already set.
    Object& holder = root.Child("Icon").At(at).OnLayer(layers::kMap).Hidden();
    auto& icon = holder.Add<MapIconPoint>();
    icon.type = type;
    icon.priority = priority;
    icon.icon = holder.Child("Drawn").Add<MeshRenderer>(Marker(color));
    holder.SetActive(true);
}

} // namespace

void BuildMapPage(Stage& stage) {
    Object& world = stage.Place("Town");
    Camera& camera = screens::BuildMapCamera(world);
    const Vec3 base = Stage::kCenter;
    // Icons float well above the roofs, where the map's camera sees them first.
    AddIcon(world, {0, 60, 0}, Type::BASE, Color::Hex(0xffc21a), 0);
    AddIcon(world, {60, 60, 40}, Type::OTHER, Color::Hex(0x5ab4f0), 1);
    AddIcon(world, {-50, 60, -30}, Type::OTHER, Color::Hex(0xf0655a), 2);

    Object& hud = Object::Create("HUD");
    screens::AddCanvas(hud, 10);
    UIMap& map = screens::BuildMapScreen({hud, "Map"}, camera);
    screens::BuildSmallMap({hud, "SmallMap"}, map);
    // Only x and z move to the base; the height that BuildMapCamera chose is kept.
    camera.transform().SetPosition({base.x, camera.transform().position().y, base.z});
    map.object().SetActive(true);
    stage.Look({"screen", base + Vec3{0, 30, -60}, base});
}

} // namespace bw::gallery
