// The icons that sites and places carry for the map's camera.
#include "content/screens/map/map_icons.h"

#include "engine/animation/animator.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/vehicles/vehicle.h"

namespace bw::screens {
namespace {

constexpr float kPickRadius = 0.8f;   ///< Of the icon's own size, which its scale makes some 16 m.
constexpr float kPulseSeconds = 0.8f; ///< One swell and back.
constexpr float kPulseGrowth = 1.35f;
constexpr Color kTrackedRing = Color::Hex(0xffc21a);
constexpr Color kTaskArrow = Color::Hex(0x5fd08a);
constexpr Color kVehicleSign = Color::Hex(0x5fb4ff);
constexpr int kVehiclePriority = 1; ///< Listed after the sites.

MeshPtr Tile(std::string_view name, Vec3 size) {
    return Cached(MeshKey("map icon", name, size.x, size.y, size.z), [size](Model& m) {
        m.Box({0, size.y / 2, 0}, size, kWhite, 0);
    });
}

/// An arrowhead that points along +z, a unit across. Each model gets a mesh of its own, however alike they look.
MeshPtr VehicleSign(std::string_view model) {
    return Cached(MeshKey("vehicle map sign", model), [](Model& m) {
        // Two halves, since a face must be convex and the arrowhead has a notch at its back.
        constexpr float y = 0.1f;
        const Vec3 tip{0, y, 0.6f}, notch{0, y, -0.2f};
        m.Face({tip, {0.5f, y, -0.45f}, notch}, kUp, kWhite);
        m.Face({tip, notch, {-0.5f, y, -0.45f}}, kUp, kWhite);
    });
}

MeshRenderer& Drawn(Object& holder, std::string name, MeshPtr mesh, Color color, Vec3 at = {}) {
    auto& drawn =
        holder.Child(std::move(name)).At(at).Add<MeshRenderer>(std::move(mesh), Material::Make(Shader::Unlit()));
    drawn.color = color;
    drawn.castsShadow = false;
    return drawn;
}

/// The icon's own animator: "IsActive" makes its sign swell and settle, over and over.
void AddPulse(Object& holder, Transform& sign) {
    auto& pulse = holder.Add<Animator>();
    pulse.unscaledTime = true;
    pulse.AddState("Still").To("Pulse").If("IsActive");
    AnimatorState& swelling = pulse.AddState("Pulse", kPulseSeconds);
    swelling.clip.Drive([&sign](float t) {
        const float swell = 1 + (kPulseGrowth - 1) * std::sin(t * kPi);
        sign.SetLocalScale(kOne * swell);
    });
    swelling.To("Still").If("IsActive", false);
    swelling.To("Pulse").AtEnd();
}

} // namespace

MapIconPoint& AddMapIcon(Object& parent, MapIconPoint::MapIconType type, IconLook look) {
    return MakeMapIcon(parent.Child(std::string(kMapIconName)), type, look);
}

MapIconPoint& MakeMapIcon(Object& holder, MapIconPoint::MapIconType type, IconLook look) {
    holder.At({0, look.height, 0}).OnLayer(layers::kMap);
    const bool wasActive = holder.activeSelf();
    holder.SetActive(false);
    auto& icon = holder.Add<MapIconPoint>();
    icon.type = type;
    icon.priority = look.priority;
    icon.rotator = holder.Child("Rotator").transform();
    icon.icon = Drawn(icon.rotator->object(), "Sign", Tile("sign", {1, 0.1f, 1}), look.available);
    icon.availableItem = Material::Make(Shader::Unlit(), look.available);
    icon.ownedItem = Material::Make(Shader::Unlit(), look.owned);
    icon.icon->material = icon.availableItem;
    icon.icon->color.reset();
    if (look.markers) {
        icon.currentTarget = Drawn(holder, "TrackedRing", Tile("ring", {1.5f, 0.05f, 1.5f}), kTrackedRing).object();
        icon.curretnTask =
            Drawn(holder, "TaskArrow", Tile("arrow", {0.4f, 0.1f, 0.4f}), kTaskArrow, {0, 0.2f, 0.9f}).object();
    }
    if (look.pickable) holder.Add<SphereCollider>(kPickRadius);
    AddPulse(holder, icon.icon->transform());
    icon.refreshOnStart = true;
    holder.SetActive(wasActive);
    return icon;
}

MapIconPoint& AddSiteIcon(Object& site, MapIconPoint::MapIconType type, IconLook look) {
    Object& container =
        site.Find(kSiteIconContainer) ? *site.Find(kSiteIconContainer) : site.Child(std::string(kSiteIconContainer));
    return AddMapIcon(container, type, look);
}

Template::Builder WithMapIcon(std::string_view model, Template::Builder build) {
    const std::string name(model);
    return [name, build = std::move(build)](Object& root) {
        build(root);
        const Ref<Vehicle> vehicle = root.Get<Vehicle>();
        if (!vehicle) return;
        vehicle->iconMesh = VehicleSign(name);
        vehicle->mapIcon = Template("MapIcon" + name, [](Object& icon) {
            // The vehicle keeps it at its own height above itself, so it stands where the template puts it.
            MakeMapIcon(icon, MapIconPoint::MapIconType::VEHICLE,
                        {.available = kVehicleSign, .owned = kVehicleSign, .height = 0, .priority = kVehiclePriority});
        });
    };
}

} // namespace bw::screens
