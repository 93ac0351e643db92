#pragma once

namespace bw {

/// A condition that makes a declared dialog needless, or lets a scene load go ahead, when it holds.
class IValidator {
public:
    virtual bool Validate() = 0;

protected:
    ~IValidator() = default;
};

} // namespace bw
