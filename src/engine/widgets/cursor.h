#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace bw {

class Sprite;

/// The mouse cursor. The system draws it in either mode.
namespace Cursor {

enum class Mode { Auto, Software };

/// Takes a pictogram; with anything else, the system's arrow. The hot spot is in pixels from the top left of a 32-pixel
/// square.
void Set(Ref<Sprite> sprite, Vec2 hotSpot = {}, Mode mode = Mode::Auto);
Ref<Sprite> Current();

} // namespace Cursor

} // namespace bw
