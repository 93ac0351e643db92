/*
 * Names the layers and then switches off collisions between groups of them. DefineLayers only ever
 * switches pairs off, so the order of its KeepApart calls does not matter, and a pair that none of
 * them covers keeps the setting it had.
 */
#include "game/layers.h"

#include "engine/physics/physics.h"

namespace bw {

namespace {

using namespace layers;

constexpr std::pair<Layer, std::string_view> kNames[] = {
    {kDefault, "Default"},
    {kIgnoreRaycast, "Ignore Raycast"},
    {kWater, "Water"},
    {kUI, "UI"},
    {kGround, "Ground"},
    {kBuilding, "Building"},
    {kVehicle, "Vehicle"},
    {kWheel, "Wheel"},
    {kWorkingWheels, "WorkingWheels"},
    {kFakeWheelCollider, "FakeWheelCollider"},
    {kWheelColiderIgnore, "WheelColiderIgnore"},
    {kTrailer, "Trailer"},
    {kProduct, "Product"},
    {kTool, "Tool"},
    {kTraffic, "Traffic"},
    {kInvisible, "Invisible"},
    {kMap, "Map"},
    {kModelViewer, "ModelViewer"},
    {kDiggingTool, "DiggingTool"},
    {kTutorialVehicle, "TutorialVehicle"},
    {kTrafficOutline, "TrafficOutline"},
    {kVerySmallObjects, "VerySmallObjects"},
    {kSmallObjects, "SmallObjects"},
    {kMediumObjects, "MediumObjects"},
    {kBigObjects, "BigObjects"},
    {kTree, "Tree"},
};

// Part of `kNoFooting` below as well, which is what keeps wheels from colliding with each other.
constexpr LayerMask kWheels{kWheel, kWorkingWheels, kFakeWheelCollider};
/// Wheels roll on the ground, on sites and on trailers. They climb neither each other nor what lies about.
constexpr LayerMask kNoFooting =
    kWheels.With({kVehicle, kTraffic, kProduct, kTool, kDiggingTool, kWheelColiderIgnore, kWater, kTutorialVehicle});

// Goes through every ordered pair of layers, so the two sets may overlap, and a layer found in
// both stops colliding with itself.
void KeepApart(LayerMask first, LayerMask second) {
    for (int a = 0; a < Layer::kCount; ++a)
        for (int b = 0; b < Layer::kCount; ++b)
            if (first.Has({a}) && second.Has({b})) Physics::SetLayersCollide({a}, {b}, false);
}

} // namespace

void DefineLayers() {
    for (const auto& [layer, name] : kNames) layer.SetName(name);

    // These three meet nothing, themselves included.
    KeepApart({kUI, kMap, kModelViewer}, LayerMask::All());
    // Ground, building and trailer are absent from the second set, so wheels still rest on them.
    KeepApart(kWheels, kNoFooting);
    KeepApart(kDiggingTool, {kBuilding, kGround});
    // Everything but traffic is excluded, so outlines do not meet each other either.
    KeepApart({kTrafficOutline}, LayerMask::All().Without({kTraffic}));
}

} // namespace bw
