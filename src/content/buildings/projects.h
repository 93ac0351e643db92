#pragma once

namespace bw {
class BuildingProject;
class Object;
} // namespace bw

/// The templates of what is built on the sites.
namespace bw::buildings {

/// A template for each project that lots offer, under the catalogue's folder of templates. Each holds the pit and
/// the slots of those of the project's steps that it has works for; the queue passes over the others.
void RegisterLotProjects();

/// The same for a landmark's or a contract's project. One that digs nothing stands on a flat pit.
void RegisterProject(const BuildingProject& project);

/// Gives each step slot under `root` the experience of its phase in the project: a share of the phase's price, for
/// each skill of the vehicles that the step requires. A contract's steps that stand at its start bring none.
void SetStepExperience(Object& root, const BuildingProject& project);

/// "DigOnly": one dig of the small pit, then the clean-up. No list offers it; tests start it by name.
BuildingProject& AddDigOnlyProject();

} // namespace bw::buildings
