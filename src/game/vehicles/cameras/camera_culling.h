#pragma once

#include "engine/scene/component.h"

#include <array>

namespace bw {

/// Gives the main camera its distances for scenery, by size of thing and by graphics quality.
class CameraCulling : public Component {
public:
    float multi = 1;                                           ///< The quality's share of every distance.
    std::array<float, 3> qualityMultipliers{0.7f, 1.0f, 1.1f}; ///< For low, medium and high quality.
    float verySmallObjectsRange = 10;                          ///< Metres.
    float smallObjectsRange = 25;
    float mediumObjectsRange = 60;
    float bigObjectsRange = 90;
    float treeRange = 200;
    bool hasChanges = false; ///< The quality has changed since the camera was given its distances.

private:
    void OnEnable() override;
    void OnStart() override;
    void ReadQuality();
};

} // namespace bw
