#pragma once

namespace bw {
class BuildingProject;
class ConstructionTask;
class Object;
} // namespace bw

/// The steps of a lot project that put the building up: the delivery zones of its materials, wooden and brick walls,
/// the roof and the kits, with the pieces, ghosts and slots that each needs.
namespace bw::buildings {

/// Adds the slot of the `queue`-th listing of `step`, with its work, when it is one of those steps. False for any
/// other step, which is left to its own builder.
bool AddLiftedWork(Object& building, const BuildingProject& project, const ConstructionTask& step, int queue);

/// The finished look of every lot project, as the catalogue shows it.
void RegisterProjectModels();

} // namespace bw::buildings
