#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Keeps its object turned towards another, upright.
class LookAt : public Component {
public:
    Ref<Object> objectToLookAt;
    int framesPerRefresh = 0; ///< Below 1 counts as 1: every frame.

private:
    void OnFrame() override;
};

} // namespace bw
