#pragma once

/// What each step of a landmark or a contract puts up, for the builders of the lots' steps: the bus station's kit,
/// the pipes laid in the trench, the church's walls and roof, and the contracts' storey and roof.
namespace bw::landmarks {

/// Adds those looks under the templates' names. Call it before the projects' templates are made.
void RegisterLandmarkLooks();

} // namespace bw::landmarks
