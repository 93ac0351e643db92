#pragma once

namespace bw {

/// Shapes a finger's or the device's deflection, in -1..1, by the player's steering sensitivity. Centre and full
/// deflection stay where they are: a keener setting answers more to a small deflection, a calmer one less.
float SensitiveDeflection(float deflection);

} // namespace bw
