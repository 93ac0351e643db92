#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace bw {

class Toggle;

/// One toggle of the graphics quality. The choice is applied a moment after the toggle is worked, so that a quick
/// run over the toggles switches the renderer once; closing the panel sooner applies it at once.
class GameQuality : public Component {
public:
    enum class QualityTypes { LOW = 0, MEDIUM = 1, HIGH = 2 };
    static constexpr float kApplyDelay = 0.5f; ///< Real seconds after the release.

    QualityTypes quality = QualityTypes::MEDIUM;

    /// The pointer's release, or a key or button that works the toggle.
    void Released();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ApplyLater(int ticket);
    void Apply(int ticket);

    Ref<Toggle> toggle;
    int pendingTicket = 0; ///< 0 while nothing waits.
};

} // namespace bw
