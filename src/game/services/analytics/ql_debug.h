#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <exception>
#include <string_view>

namespace bw {

class Object;

/// The game's own log calls, over the engine's log. A context names the object that a line is about.
class QLDebug {
public:
    static constexpr bool isDebugBuild = BRACKWOLD_DEVELOPMENT;

    static void Log(std::string_view message);
    static void Log(std::string_view message, const Object& context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const Object& context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const Object& context);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const Object& context);

    /// A line in the world for `duration` seconds; for one frame when it is 0. Lines are always drawn with depth, so
    /// `depthTest` changes nothing.
    static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite, float duration = 0, bool depthTest = true);
    static void DrawRay(Vec3 start, Vec3 dir, Color color = kWhite, float duration = 0, bool depthTest = true);

    /// Throws a `std::logic_error` when `condition` is false.
    static void Assert(bool condition);
};

/// An integer that several holders share.
class RefInt {
public:
    explicit RefInt(int value) : i(value) {}

    int i;
};

} // namespace bw
