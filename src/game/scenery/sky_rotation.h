#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Turns the sky slowly, so that the clouds drift.
class SkyRotation : public Component {
public:
    float speed = 0.1f; ///< Degrees a second.

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace bw
