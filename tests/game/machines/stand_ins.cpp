// The vehicle framework deals with the sites, the map and the other machines, not all of which have bodies yet. Until
// they do, the machines' tests link against these, which do nothing: none of them takes part in what the tests
// work. Each is weak, so the real one wins wherever it is linked, and each set leaves once its real source file exists.
#include "engine/core/routine.h"
#include "game/session/records/plot_data.h"

#if !__has_include("game/machines/cargo/cargo_container.cpp")
#include "game/machines/cargo/cargo_container.h"

namespace bw {

// Parameter names are commented out throughout where a body does not use them, which keeps the
// compiler from warning about unused parameters.
[[gnu::weak]] void CargoContainer::OnTriggerEnter(Collider& /*other*/) {}
[[gnu::weak]] void CargoContainer::OnTriggerExit(Collider& /*other*/) {}
[[gnu::weak]] void CargoContainer::OnLateFrame() {}

} // namespace bw
#endif

#if !__has_include("game/machines/forklift/forklift.cpp")
#include "game/machines/forklift/forklift.h"

namespace bw {

// Input is swallowed here and not handed on to Vehicle, so a forklift in these tests cannot be
// driven through this call.
[[gnu::weak]] void Forklift::ReceiveInput(const std::string& /*name*/, float /*value*/) {}
// Passes the move on to the base, so the pose still reaches Vehicle. The `Vehicle::` is needed:
// without it the function would call itself without end.
[[gnu::weak]] void Forklift::MoveToPosition(Vec3 pos, Quat rotation) { Vehicle::MoveToPosition(pos, rotation); }
// The base start has to run as well, since this override hides it and Vehicle's own setup would be
// skipped.
[[gnu::weak]] void Forklift::OnStart() { Vehicle::OnStart(); }
[[gnu::weak]] void Forklift::OnPhysicsStep() {}

} // namespace bw
#endif

#if !__has_include("game/machines/trailers/semi_tractor.cpp")
#include "game/machines/trailers/semi_tractor.h"

namespace bw {

[[gnu::weak]] void SemiTractor::ReceiveInput(const std::string& /*name*/, float /*value*/) {}
[[gnu::weak]] void SemiTractor::ModeChanged(VehicleState /*mod*/) {}
[[gnu::weak]] void SemiTractor::PrepareToWork() {}
// Answers true, so a caller that waits for the tractor to be ready to drive is not held up.
[[gnu::weak]] bool SemiTractor::PrepareToDrive() { return true; }
[[gnu::weak]] void SemiTractor::OnCreate() {}

} // namespace bw
#endif

#if !__has_include("game/machines/trailers/trailer.cpp")
#include "game/machines/trailers/trailer.h"

namespace bw {

[[gnu::weak]] void Trailer::LoadVariables(const Variables& /*variables*/) {}
// The return type needs its `Vehicle::` because it stands before `Trailer::`, where names of the
// class are not yet looked up; the parameter of LoadVariables comes after it and does without. The
// saved set is empty, and loading ignores what it is given.
[[gnu::weak]] Vehicle::Variables Trailer::SaveVariables() { return {}; }
// Like the forklift's, this forwards the pose to the base, and OnStart does the same for the
// start. The trailer's other bodies do nothing.
[[gnu::weak]] void Trailer::MoveToPosition(Vec3 pos, Quat rotation) { Vehicle::MoveToPosition(pos, rotation); }
[[gnu::weak]] void Trailer::OnPreventHyperspaceJump() {}
[[gnu::weak]] void Trailer::OnStart() { Vehicle::OnStart(); }
[[gnu::weak]] void Trailer::OnContactEnter(const Contact& /*contact*/) {}

} // namespace bw
#endif

#if !__has_include("game/machines/trailers/trailer_check_boxes.cpp")
#include "game/machines/trailers/trailer_check_boxes.h"

namespace bw {

// Reports false, so a caller learns that no cargo was unblocked.
[[gnu::weak]] bool TrailerCheckBoxes::UnBlockCargo() { return false; }
[[gnu::weak]] void TrailerCheckBoxes::OnTriggerStay(Collider& /*other*/) {}
[[gnu::weak]] void TrailerCheckBoxes::OnTriggerExit(Collider& /*other*/) {}

} // namespace bw
#endif

#if !__has_include("game/machines/trailers/trailer_conector.cpp")
#include "game/machines/trailers/trailer_conector.h"

namespace bw {

[[gnu::weak]] void TrailerConector::Disconecting() {}
[[gnu::weak]] void TrailerConector::OnStart() {}
[[gnu::weak]] void TrailerConector::OnFrame() {}
// Entering the trigger is ignored and the frame does no work, so a tractor coming near sets
// nothing going here.
[[gnu::weak]] void TrailerConector::OnTriggerEnter(Collider& /*other*/) {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/on_map_area.cpp")
#include "game/construction/sites/on_map_area.h"

namespace bw {

[[gnu::weak]] void OnMapArea::SpawnFinishedBuilding(bool /*loading*/) {}
[[gnu::weak]] void OnMapArea::LoadData(const PlotData& /*record*/) {}
// Returns a default PlotData, while LoadData drops its record, so nothing about an area survives
// saving and loading in these tests.
[[gnu::weak]] PlotData OnMapArea::SaveData() { return {}; }
[[gnu::weak]] void OnMapArea::CreateCulligGroup() {}
[[gnu::weak]] void OnMapArea::OnEnable() {}
[[gnu::weak]] void OnMapArea::OnStart() {}

} // namespace bw
#endif

// Declared by the sites, and called by the landmarks, before it has a body of its own.
#include "game/construction/sites/on_map_area.h"

namespace bw {

// Stands outside the __has_include guards, so only its weak mark makes it give way. The header is
// included again just above because the guarded block that also includes it may be compiled out.
[[gnu::weak]] void OnMapArea::DisableAISpawn() {}

} // namespace bw

#if !__has_include("game/construction/sites/plot.cpp")
#include "game/construction/sites/plot.h"

namespace bw {

[[gnu::weak]] void Plot::SpawnFinishedBuilding(bool /*loading*/) {}
[[gnu::weak]] void Plot::LoadData(const PlotData& /*record*/) {}
// As with OnMapArea, an empty record goes out and any record that comes in is dropped.
[[gnu::weak]] PlotData Plot::SaveData() { return {}; }
[[gnu::weak]] void Plot::OnEnable() {}
[[gnu::weak]] void Plot::OnStart() {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/quest_area.cpp")
#include "game/construction/sites/quest_area.h"

namespace bw {

[[gnu::weak]] void QuestArea::Claim() {}
// Progress is neither stored nor passed on, so reporting it any number of times does not lead to
// FinishQuest.
[[gnu::weak]] void QuestArea::TaskProgress(float /*progress*/) {}
[[gnu::weak]] void QuestArea::FinishQuest() {}
[[gnu::weak]] void QuestArea::CreateCulligGroup() {}
[[gnu::weak]] void QuestArea::LoadData(const PlotData& /*record*/) {}
[[gnu::weak]] PlotData QuestArea::SaveData() { return {}; }
[[gnu::weak]] void QuestArea::OnEnable() {}
[[gnu::weak]] void QuestArea::OnStart() {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/special_building.cpp")
#include "game/construction/sites/special_building.h"

namespace bw {

[[gnu::weak]] void SpecialBuilding::Claim() {}
[[gnu::weak]] void SpecialBuilding::SpawnFinishedBuilding(bool /*loading*/) {}
[[gnu::weak]] void SpecialBuilding::LoadData(const PlotData& /*record*/) {}
[[gnu::weak]] PlotData SpecialBuilding::SaveData() { return {}; }
// Separate from LoadData, and needs a body of its own; both leave the building as it was.
[[gnu::weak]] void SpecialBuilding::LoadBuildingData(const PlotData& /*record*/) {}
[[gnu::weak]] void SpecialBuilding::UpdatePercentage() {}
[[gnu::weak]] void SpecialBuilding::OnStart() {}
// The co_return makes this a coroutine, so the call yields a proper Routine whose body ends at
// once. With an empty body the function would run off its end without returning a value, which is
// undefined behaviour.
[[gnu::weak]] Routine SpecialBuilding::Init() { co_return; }
[[gnu::weak]] void SpecialBuilding::ShowFinishedLook() {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/big_special_building_manager.cpp")
#include "game/construction/sites/big_special_building_manager.h"

namespace bw {

[[gnu::weak]] void BigSpecialBuildingManager::SpawnFinishedBuilding(bool /*loading*/) {}
// An empty list, so a caller that walks over the records finds none to store.
[[gnu::weak]] std::vector<PlotData> BigSpecialBuildingManager::SaveMultipleData() { return {}; }
[[gnu::weak]] void BigSpecialBuildingManager::LoadBuildingData(const PlotData& /*record*/) {}
[[gnu::weak]] void BigSpecialBuildingManager::UpdatePercentage() {}
[[gnu::weak]] void BigSpecialBuildingManager::OnStart() {}
// Needs its co_return for the same reason as SpecialBuilding::Init.
[[gnu::weak]] Routine BigSpecialBuildingManager::Init() { co_return; }
[[gnu::weak]] void BigSpecialBuildingManager::ShowFinishedLook() {}

} // namespace bw
#endif

#if !__has_include("game/hud/map/map_navigation.cpp")
#include "game/hud/map/map_navigation.h"

namespace bw {

// Gives an empty reference, so a caller must test it before using the map. The members below still
// need bodies for the linker, even where no instance is handed out.
[[gnu::weak]] Ref<MapNavigation> MapNavigation::GetInstance() { return nullptr; }
[[gnu::weak]] void MapNavigation::StopNavigation() {}
[[gnu::weak]] void MapNavigation::RestartNavigation() {}
[[gnu::weak]] void MapNavigation::OnEnable() {}
[[gnu::weak]] void MapNavigation::OnFrame() {}

} // namespace bw
#endif

#if !__has_include("game/hud/map/map_icon_point.cpp")
#include "game/hud/map/map_icon_point.h"

namespace bw {

// Refreshing changes nothing, so an icon keeps whatever state its fields were given.
[[gnu::weak]] void MapIconPoint::Refresh() {}
[[gnu::weak]] void MapIconPoint::OnCreate() {}
[[gnu::weak]] void MapIconPoint::OnEnable() {}
[[gnu::weak]] void MapIconPoint::OnLateFrame() {}

} // namespace bw
#endif

#if !__has_include("game/construction/building/building.cpp")
#include "game/construction/building/building.h"

namespace bw {

// Emptying a scoop has no effect on the building, so a test must not read a result from it here.
[[gnu::weak]] void Building::ScoopEmpty() {}
[[gnu::weak]] void Building::UnchangeLayers(Ref<Vehicle> /*vehicle*/) {}
// The zero vector whatever the product, far from the places where the machine tests set up their
// sites.
[[gnu::weak]] Vec3 Building::GetProductSpawnPoint(Ref<Product> /*prod*/) const { return {}; }

} // namespace bw
#endif

#if !__has_include("game/construction/tasks/product_delivery_task.cpp")
#include "game/construction/tasks/product_delivery_task.h"

namespace bw {

// The only body of this task that reaches its base: BuildingTask still sets itself up. Finish
// below does not call its base, so finishing through it changes nothing.
[[gnu::weak]] void ProductDeliveryTask::Init() { BuildingTask::Init(); }
[[gnu::weak]] void ProductDeliveryTask::Finish(bool /*skipped*/) {}
[[gnu::weak]] void ProductDeliveryTask::AddRequiredProducts() {}
[[gnu::weak]] void ProductDeliveryTask::QuestEnd() {}
// Returns the task's own transform and not an empty reference, so a caller that follows the target
// has a position to read.
[[gnu::weak]] Ref<Transform> ProductDeliveryTask::GetQuestTarget() { return transform(); }
// The amount is ignored here and in SpawnObjects, so neither call changes how many products there
// are.
[[gnu::weak]] void ProductDeliveryTask::DestroyProduct(Ref<Product> /*product*/, int /*amount*/) {}
[[gnu::weak]] void ProductDeliveryTask::SpawnObjects(Ref<Product> /*product*/, int /*amount*/) {}
// Zero again for any product; SpawnObjects does not use it, since it spawns nothing.
[[gnu::weak]] Vec3 ProductDeliveryTask::GetSpawnPoint(Ref<Product> /*product*/) const { return {}; }
[[gnu::weak]] void ProductDeliveryTask::OnCreate() {}
[[gnu::weak]] void ProductDeliveryTask::OnDisable() {}
// Products entering or leaving the trigger are not counted, so a delivery makes no progress on
// this task.
[[gnu::weak]] void ProductDeliveryTask::OnTriggerEnter(Collider& /*other*/) {}
[[gnu::weak]] void ProductDeliveryTask::OnTriggerExit(Collider& /*other*/) {}

} // namespace bw
#endif
