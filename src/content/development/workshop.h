#pragma once

namespace bw {
class Object;
class Scene;
} // namespace bw

/// The developers' workshop over the HUD: cheat buttons, the older panels and the older map, shown and hidden with
/// F1. Only a development build has it; a player's build has no cheat.
namespace bw::workshop {

/// Adds the workshop to the HUD scene, in a development build alone.
void DefineWorkshop();
/// Builds it on `root`, hidden on a canvas of its own, with the key that shows it. Answers the canvas.
Object& BuildWorkshop(Object& root);

} // namespace bw::workshop
