#pragma once

#include "engine/scene/component.h"

namespace bw {

/// The volume that must be empty before a hole takes its final shape, so that nothing is buried or left in mid-air.
class DiggingFinishTrigger : public Component {
public:
    RefSet<Object> canFinish; ///< What is inside.

    /// Also forgets what was switched off while inside, since that never leaves.
    bool IsClear();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bw
