#pragma once

#include "engine/core/ref.h"

#include <utility>

namespace bw {

/// A provider's reply for a member function, which it reaches only while its object lives: a reply may come long
/// after the scene that asked has gone.
template <class Self, class Method>
auto WhileAlive(Self* self, Method method) {
    return [alive = Ref<Self>(self), method](auto&&... results) {
        if (Self* target = alive.get()) (target->*method)(std::forward<decltype(results)>(results)...);
    };
}

/// The game's build for developers sends no category reports, so that testing does not count as playing.
inline constexpr bool kDebugBuild = BRACKWOLD_DEVELOPMENT;

} // namespace bw
