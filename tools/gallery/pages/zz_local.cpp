// LOCAL ONLY, not committed.
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/session/records/plot_data.h"
#include "game/machines/loose/snappable_object.h"
#include "game/services/audio/audio_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
namespace bw {
// Makes every definition below weak, through an attribute of GCC and Clang. A strong definition of
// the same function in another linked object takes its place without a duplicate symbol error;
// otherwise the body here runs. The linker does not fetch a member of a static library just to
// replace a weak definition.
#define W [[gnu::weak]]
W void BigSpecialBuildingManager::SpawnFinishedBuilding(bool) {}
// Hands back no plots, and LoadBuildingData below ignores the one it is given, so with these
// bodies no state passes through a save.
W std::vector<PlotData> BigSpecialBuildingManager::SaveMultipleData() { return {}; }
W void BigSpecialBuildingManager::LoadBuildingData(const PlotData&) {}
W void BigSpecialBuildingManager::UpdatePercentage() {}
W void BigSpecialBuildingManager::OnStart() {}
// The co_return makes this a coroutine, which is how a body without a return statement can yield a
// Routine. It ends without waiting for anything.
W Routine BigSpecialBuildingManager::Init() { co_return; }
W void BigSpecialBuildingManager::ShowFinishedLook() {}
W void CargoContainer::OnTriggerEnter(Collider&) {}
W void CargoContainer::OnTriggerExit(Collider&) {}
W void CargoContainer::OnLateFrame() {}
W void Forklift::ReceiveInput(const std::string&, float) {}
// Leaves the forklift where it stands, and being void it gives the caller no sign of that.
W void Forklift::MoveToPosition(Vec3, Quat) {}
W void Forklift::OnStart() {}
W void Forklift::OnPhysicsStep() {}
W void ProductDeliveryTask::Init() {}
W void ProductDeliveryTask::Finish(bool) {}
W void ProductDeliveryTask::AddRequiredProducts() {}
W void ProductDeliveryTask::QuestEnd() {}
// An empty reference: a caller has to test it before using the Transform.
W Ref<Transform> ProductDeliveryTask::GetQuestTarget() { return nullptr; }
W void ProductDeliveryTask::DestroyProduct(Ref<Product>, int) {}
W void ProductDeliveryTask::SpawnObjects(Ref<Product>, int) {}
// The same point for every product, as the argument is not looked at.
W Vec3 ProductDeliveryTask::GetSpawnPoint(Ref<Product>) const { return {}; }
W void ProductDeliveryTask::OnCreate() {}
W void ProductDeliveryTask::OnDisable() {}
W void ProductDeliveryTask::OnTriggerEnter(Collider&) {}
W void ProductDeliveryTask::OnTriggerExit(Collider&) {}
W void QuestArea::Claim() {}
W void QuestArea::TaskProgress(float) {}
W void QuestArea::FinishQuest() {}
W void QuestArea::CreateCulligGroup() {}
W void QuestArea::LoadData(const PlotData&) {}
W PlotData QuestArea::SaveData() { return {}; }
W void QuestArea::OnEnable() {}
W void QuestArea::OnStart() {}
W void SemiTractor::ReceiveInput(const std::string&, float) {}
W void SemiTractor::ModeChanged(VehicleState) {}
W void SemiTractor::PrepareToWork() {}
// Answers true without a check, so a caller that waits for this goes straight on.
W bool SemiTractor::PrepareToDrive() { return true; }
W void SemiTractor::OnCreate() {}
W void SpecialBuilding::Claim() {}
W void SpecialBuilding::SpawnFinishedBuilding(bool) {}
W void SpecialBuilding::LoadData(const PlotData&) {}
W PlotData SpecialBuilding::SaveData() { return {}; }
W void SpecialBuilding::LoadBuildingData(const PlotData&) {}
W void SpecialBuilding::UpdatePercentage() {}
W void SpecialBuilding::OnStart() {}
W Routine SpecialBuilding::Init() { co_return; }
W void SpecialBuilding::ShowFinishedLook() {}
W void Trailer::LoadVariables(const Variables&) {}
// The return type needs its Trailer:: prefix because it comes before the function's name; the
// parameter of LoadVariables comes after it and is looked up inside the class.
W Trailer::Variables Trailer::SaveVariables() { return {}; }
W void Trailer::MoveToPosition(Vec3, Quat) {}
W void Trailer::OnPreventHyperspaceJump() {}
W void Trailer::OnStart() {}
W void Trailer::OnContactEnter(const Contact&) {}
// True here does not mean that any cargo changed; the body touches nothing.
W bool TrailerCheckBoxes::UnBlockCargo() { return true; }
W void TrailerCheckBoxes::OnTriggerStay(Collider&) {}
W void TrailerCheckBoxes::OnTriggerExit(Collider&) {}
W void TrailerConector::Disconecting() {}
W void TrailerConector::OnStart() {}
W void TrailerConector::OnFrame() {}
W void TrailerConector::OnTriggerEnter(Collider&) {}
W void AudioManager::PlayButtonSound() {}
// The parameters stay unnamed because the body uses none of them, but their types must match the
// declaration in the class.
W void TutorialManager::TriggerTutorial(int, bool, bool) {}
W void SnappableObject::OnConnect(bool) {}
W void SnappableObject::OnDisconnect() {}
// The icon comes in by reference and goes back untouched, with the type and priority it already
// had.
W void SnappableObject::InitMark(MapIconPoint&) {}
W void SnappableObject::OnCreate() {}
W void SnappableObject::OnStart() {}
W void SnappableObject::OnFrame() {}
}
