#pragma once

#include "engine/scene/component.h"

namespace bw {

/// One section of a telescopic boom. The sections slide out one after the other.
class CranesArm : public Component {
public:
    Ref<Transform> upperLimit; ///< Its place when extended.
    Ref<Transform> lowerLimit; ///< Its place when retracted; that of the previous section, when none is given.
    Ref<CranesArm> next, previous;

    /// Slides by so many metres, outwards when positive. Answers the section that moves next.
    CranesArm& Move(float speed);
    /// Jumps back in. Answers whether there is a section before it.
    bool ResetPosition();

private:
    Vec3 LocalPlaceOf(const Transform& limit) const;
    const Transform& Retracted() const;
};

} // namespace bw
