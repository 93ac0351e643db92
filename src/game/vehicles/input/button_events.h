#pragma once

#include "engine/core/per_app.h"
#include "engine/scene/component.h"

namespace bw {

/// Sends a steering action while an on-screen button, or a key, is held.
class ButtonEvents : public Component {
public:
    std::string eventName;
    bool isPositive = true;
    std::string keyName; ///< An entry of the bindings file. A stick or trigger sends how far it is pushed.

    void KeyDown() { Hold(1); }
    /// Sends 0; or the value of the opposite button, while that is still held.
    void KeyUp();

private:
    void OnFrame() override;
    void OnDisable() override;
    void Hold(float strength);

    static inline AppStatic<RefSet<ButtonEvents>> held;

    float value_ = 0;
    float keyStrength_ = 0;
};

} // namespace bw
