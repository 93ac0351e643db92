/*
 * Picks a range multiplier for the graphics quality and, at start, gives the main camera scaled
 * draw distances for five object layers. A later settings change rereads the multiplier and raises
 * `hasChanges`.
 */
#include "game/vehicles/cameras/camera_culling.h"

#include "engine/render/camera.h"
#include "game/layers.h"
#include "game/session/game_settings.h"

namespace bw {

void CameraCulling::OnEnable() {
    ListenWhileEnabled(GameSettings::OnGameSettingsChanged, this, &CameraCulling::ReadQuality);
}

void CameraCulling::ReadQuality() {
    // With three multipliers, a quality of 5 takes the last and -1 the first; the table needs at
    // least one entry.
    const int quality = Clamp(GameSettings::Instance().GetGraphicsQuality(), 0, int(qualityMultipliers.size()) - 1);
    multi = qualityMultipliers[std::size_t(quality)];
    hasChanges = true;
}

void CameraCulling::OnStart() {
    ReadQuality();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Every other layer is drawn as far as the camera sees.
    std::array<float, Layer::kCount> distances{};
    distances[std::size_t(layers::kVerySmallObjects.index)] = verySmallObjectsRange * multi;
    distances[std::size_t(layers::kSmallObjects.index)] = smallObjectsRange * multi;
    distances[std::size_t(layers::kMediumObjects.index)] = mediumObjectsRange * multi;
    distances[std::size_t(layers::kBigObjects.index)] = bigObjectsRange * multi;
    distances[std::size_t(layers::kTree.index)] = treeRange * multi;
    camera->layerCullDistances = distances;
    // `ReadQuality` raised the flag above, and the camera now has those distances.
    hasChanges = false;
}

} // namespace bw
