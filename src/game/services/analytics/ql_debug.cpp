/*
 * Forwards the game's log calls to the engine's log and draws debug lines as short-lived scene
 * objects. Calls with a context put the object's path before the message. Nothing is kept between
 * calls: a drawn line belongs to its own object, which is set to destroy itself.
 */
#include "game/services/analytics/ql_debug.h"

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

#include <stdexcept>

namespace bw {
namespace {

constexpr float kLineWidth = 0.03f;    ///< Metres.
constexpr float kOneFrame = 1 / 60.0f; ///< Seconds.

} // namespace

// The message is passed as an argument and not as the format, so braces in it are printed as they
// stand. The `bw::` is needed because `Log` alone would name this class's own method.
void QLDebug::Log(std::string_view message) { bw::Log::Info("{}", message); }
void QLDebug::Log(std::string_view message, const Object& context) { bw::Log::Info("{}: {}", context.Path(), message); }
void QLDebug::LogWarning(std::string_view message) { bw::Log::Warning("{}", message); }
void QLDebug::LogWarning(std::string_view message, const Object& context) {
    bw::Log::Warning("{}: {}", context.Path(), message);
}
void QLDebug::LogError(std::string_view message) { bw::Log::Error("{}", message); }
void QLDebug::LogError(std::string_view message, const Object& context) {
    bw::Log::Error("{}: {}", context.Path(), message);
}
void QLDebug::LogException(const std::exception& exception) { bw::Log::Error("{}", exception.what()); }
void QLDebug::LogException(const std::exception& exception, const Object& context) {
    bw::Log::Error("{}: {}", context.Path(), exception.what());
}

// Each call creates a new object, so a line that should stay has to be given a duration or drawn
// again. A duration of 0 or less falls back to a sixtieth of a second.
void QLDebug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool /*depthTest*/) {
    // The renderer tests depth for every line; one drawn over everything would need a pass of its own.
    Object& line = Object::Create("DebugLine");
    auto& renderer = line.Add<LineRenderer>();
    renderer.points = {start, end};
    renderer.width = kLineWidth;
    renderer.color = color;
    line.DestroyAfter(duration > 0 ? duration : kOneFrame);
}

// `dir` carries the length as well as the direction: from (1, 0, 0) with a `dir` of (0, 0, 5), the
// line ends at (1, 0, 5).
void QLDebug::DrawRay(Vec3 start, Vec3 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

// An ordinary function, so unlike the standard `assert` macro it is not removed by `NDEBUG`, and
// its argument is evaluated in each build.
void QLDebug::Assert(bool condition) {
    if (!condition) throw std::logic_error("Assertion failed");
}

} // namespace bw
