#pragma once

#include "engine/render/portrait.h"

namespace bw {

/// For whoever is making a model: a PNG of it from the front quarter, the rear quarter, the side and above.
/// It needs a running engine, and no display.
///
///     SaveModelSheet(Portrait::Of(models::Bollard()), "/tmp/bollard.png");
///     SaveModelSheet(Portrait::Of(pickup.Prototype()), "/tmp/pickup.png");
void SaveModelSheet(Portrait portrait, const std::string& path);

} // namespace bw
