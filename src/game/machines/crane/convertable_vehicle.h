#pragma once

#include "engine/core/ref.h"

namespace bw {

class OnMapArea;

/// A machine that lies packed at the base and is erected on a site.
class IConvertableVehicle {
public:
    virtual void Convert(bool convertToFull) = 0;
    /// The site that held it so far gives it up.
    virtual void ConnectWithArea(Ref<OnMapArea> area) = 0;

protected:
    virtual ~IConvertableVehicle() = default;
};

} // namespace bw
