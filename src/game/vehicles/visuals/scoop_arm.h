#pragma once

#include "engine/scene/component.h"

namespace bw {

/// A link of an excavator's bucket linkage, which takes its angle from the bucket's.
class ScoopArm : public Component {
public:
    Ref<Transform> scoop;
    int scoopMax = 0; ///< Degrees. The templates set it, though the linkage needs only the minimum.
    int scoopMin = 0; ///< The bucket's angle at which the link stands at `armMin`.
    int armMax = 0;   ///< The link's angle while the bucket stands at 0.
    int armMin = 0;

private:
    void OnLateFrame() override;
};

} // namespace bw
