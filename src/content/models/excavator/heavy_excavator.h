#pragma once

#include "content/models/excavator/compact_excavator.h"

/// The heavy excavator: a crawler of some twenty tonnes for deep pits. It is the compact machine's family grown to
/// more than twice the size, with a longer boom and no blade, a deeper counterweight, and a cab and driver of a
/// person's size.
///
/// It faces +z with its tracks on the ground at y = 0, and names its moving parts as the compact one does (all but
/// the blade), with the same senses of turning.
namespace bw::models::excavator {

inline constexpr float kHeavyScale = 2.2f;        ///< Of the compact machine's parts.
inline constexpr float kHeavyBoomStretch = 1.15f; ///< Its boom and arm are longer still.

void BuildHeavyExcavator(Object& root);
Template HeavyExcavator();

} // namespace bw::models::excavator
