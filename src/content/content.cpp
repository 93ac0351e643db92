#include "content/content.h"

#include "game/layers.h"

namespace bw {

void RegisterContent() {
    DefineLayers();
}

} // namespace bw
