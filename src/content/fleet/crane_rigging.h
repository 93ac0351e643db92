#pragma once

#include "engine/core/vector.h"

#include <string_view>

namespace bw {
class Crane;
class Object;
} // namespace bw

// What both cranes hang and carry: a hook block on its own body, a rope from an anchor to it, the hook's sling and
// connector, and the mark that it throws on the ground.
namespace bw::fleet {

struct HookRigging {
    float mass;            ///< Kilograms.
    float drag;            ///< Of its swing.
    Vec3 box, boxCentre;   ///< Its solid block.
    Vec3 eye;              ///< Where loads hang, below its middle.
    float ropeLength;      ///< As the crane starts.
    float ropeWidth;       ///< Drawn.
    float markSize;        ///< Of the mark under it.
};

/// Takes the model's `hook` off its parent onto `holder`, so that the rope alone carries it; ties it by a rope from
/// `anchor`, and draws that rope in place of the model's `ropeLine`. Fills the crane's hook, rope and connector, and
/// offers a view that circles the hook.
Object& RigHook(Object& holder, Object& hook, Object& anchor, Object& ropeLine, Crane& crane, const HookRigging& rig);
/// A probe at the tip that tells the crane when the tip meets something other than the crane itself. Add it after
/// the crane's colliders, which it learns to ignore.
void AddTipProbe(Object& at, Object& crane, Crane& machine, std::string_view name, float radius);

} // namespace bw::fleet
