#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bw {

/// Water whose ripples drift to and fro.
class WaterScript : public Component {
public:
    float time = 0; ///< Drives the drift; grows by a tenth of a second each second.

private:
    void OnCreate() override;
    void OnFrame() override;

    MaterialPtr mat;
};

} // namespace bw
