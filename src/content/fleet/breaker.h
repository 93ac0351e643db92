#pragma once

#include "engine/scene/template.h"

/// The excavators' breaker: a hydraulic hammer that takes the bucket's place on the arm and crushes old slabs.
namespace bw::fleet {

void BuildBreaker(Object& root);
/// Adds it where the catalogue's tool looks for it.
void RegisterBreaker();

} // namespace bw::fleet
