#pragma once

#include "engine/scene/component.h"

namespace bw {

class UIMap;

/// Pans the map screen's camera with the keys and the controller's right stick, as a drag of the picture would.
class MapKeyPan : public Component {
public:
    Ref<UIMap> uiMap;
    float speed = 12; ///< Canvas units of drag in a tick at full tilt.

private:
    void OnFrame() override;
};

} // namespace bw
