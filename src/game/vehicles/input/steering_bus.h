#pragma once

#include <string>

namespace bw {

/// Raises "SteeringEvent", if it is registered.
void SendSteering(const std::string& action, float value);

/// Follows the pair of bindings that work one steering action.
class KeyAxis {
public:
    /// True when the value is not what it was. Of two opposite keys the later one wins, for as long as it is held.
    bool Read(const std::string& positiveBinding, const std::string& negativeBinding);
    /// True when a key was held.
    bool Release();
    float value() const { return value_; }

private:
    float value_ = 0;
    bool positiveWasHeld_ = false;
    bool negativeWasHeld_ = false;
    bool positiveIsLater_ = false;
};

} // namespace bw
