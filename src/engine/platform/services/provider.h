#pragma once

#include "engine/core/containers.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

// What the outside services have in common. A provider never answers within the call: its reply comes in a later
// tick, on the main thread, or not at all.
namespace bw {

/// Thrown by a provider that cannot take a call.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParameters = OrderedMap<std::string, EventValue>;

template <class... Results>
using Reply = std::function<void(Results...)>;

} // namespace bw
