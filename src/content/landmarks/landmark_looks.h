#pragma once

#include "content/models/projects/projects.h"
#include "engine/core/geometry.h"

namespace bw::landmarks::models {
struct SportsPiece;
}

/// What each step of a landmark or a contract puts up, for the builders of the lots' steps: the bus station's kit,
/// the pipes laid in the trench, the church's walls and roof, and the contracts' storey and roof.
namespace bw::landmarks {

/// Adds those looks under the templates' names. Call it before the projects' templates are made.
void RegisterLandmarkLooks();

/// A piece of a sports ground part's kit, lifted by `lift` over its place on the part's ground.
bw::models::projects::Piece SportsKitPiece(const models::SportsPiece& piece, float lift);

} // namespace bw::landmarks
