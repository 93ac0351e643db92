// The hauling machines stand on the vehicle framework, which deals with the sites, the map, the outside services and
// the loose objects, not all of which have bodies yet. Until they do, these tests link against the stand-ins below.
// The loose objects' do what the beds and forks rely on, as their header declares it; the rest do nothing, as nothing
// of theirs takes part in what the tests work. Each is weak, so the real one wins wherever it is linked, and each set
// leaves once its real source file exists.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/session/records/plot_data.h"

#if !__has_include("game/machines/loose/dragable_object.cpp")
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/dragable_product.h"

namespace bw {

// The body is looked for upwards and the colliders downwards, inactive ones included, so a piece
// that is still asleep finds its parts too.
[[gnu::weak]] void DragableObject::OnCreate() {
    _rigidbody = GetInParents<Rigidbody>(Inactive::Include);
    colliders = object().GetAllInChildren<Collider>(Inactive::Include);
    defaultColliderParents.clear();
    // Entry i is the parent of the object that holds collider i, and ResetColliderParent relies on
    // that pairing. For a pallet whose one collider is on a child, the single entry is the pallet
    // itself. The list is cleared first so that a second run does not leave it longer than the
    // colliders.
    for (const Ref<Collider>& collider : colliders) defaultColliderParents.push_back(collider->object().parent());
}
// Records nothing, so a vehicle found in a piece's connectedVehicle was put there by whoever
// connected it.
[[gnu::weak]] void DragableObject::OnConnect(bool /*transport*/) {}
// Drops the vehicle as well as rc, but leaves `used` as it is and raises no event.
[[gnu::weak]] void DragableObject::OnDisconnect() {
    rc = nullptr;
    connectedVehicle = nullptr;
}
// The hook is let go before the event, so a listener already finds rc empty and `used` false. The
// connectedVehicle is left alone and may still be set when the listener runs.
[[gnu::weak]] void DragableObject::Disconnect() {
    DisconnectFromHook();
    OnTakenAway.Raise(*this);
}
// Silent: nobody is told, so a caller that wants listeners to drop the piece goes through
// Disconnect instead.
[[gnu::weak]] void DragableObject::DisconnectFromHook() {
    rc = nullptr;
    used = false;
}
// Sets every collider alike and keeps no earlier state, so enabling also turns on one that was off
// to begin with. The list dates from OnCreate, hence the check for entries that are empty by now.
[[gnu::weak]] void DragableObject::EnableColliders(bool enable) {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->SetEnabled(enable);
}
// Moves the objects that hold the colliders, so whatever else hangs below them goes along.
// Afterwards they are no longer below the piece, and the list made in OnCreate is what still
// reaches them.
[[gnu::weak]] void DragableObject::ChangeColliderParent(Object& newParent) {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->object().SetParent(newParent);
}
// Undoes ChangeColliderParent by index, which needs both lists to be as OnCreate left them. A
// collider whose object had no parent then, or whose parent is gone, stays where it is.
[[gnu::weak]] void DragableObject::ResetColliderParent() {
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i] && defaultColliderParents[i]) colliders[i]->object().SetParent(defaultColliderParents[i]);
}
[[gnu::weak]] void DragableObject::InitMark(MapIconPoint& /*mark*/) {}
[[gnu::weak]] void DragableObject::OnFrame() {}
[[gnu::weak]] void DragableObject::OnLateFrame() {}
// A destroyed piece is announced just as one that is taken away, so a holder that listens can
// forget it. Nothing guards against a repeat: a piece disconnected first and destroyed later
// raises the event twice.
[[gnu::weak]] void DragableObject::OnDestroy() { OnTakenAway.Raise(*this); }
[[gnu::weak]] void DragableObject::OnTriggerEnter(Collider& /*other*/) {}
// A broken joint counts as the piece being taken away, whatever the force was.
[[gnu::weak]] void DragableObject::OnJointBreak(float /*force*/) { Disconnect(); }

// The product's versions name the base class outright, which calls the base body directly instead
// of dispatching back to this one.
[[gnu::weak]] void DragableProduct::OnConnect(bool transport) { DragableObject::OnConnect(transport); }
[[gnu::weak]] void DragableProduct::OnDisconnect() { DragableObject::OnDisconnect(); }
[[gnu::weak]] void DragableProduct::InitMark(MapIconPoint& mark) { DragableObject::InitMark(mark); }
// Without this call a product would have no body, no colliders and no recorded parents, and the
// collider methods above would have nothing to work on.
[[gnu::weak]] void DragableProduct::OnCreate() { DragableObject::OnCreate(); }
[[gnu::weak]] void DragableProduct::OnFrame() {}
// Passes on to the base so that a sold piece also raises OnTakenAway when it goes.
[[gnu::weak]] void DragableProduct::OnDestroy() { DragableObject::OnDestroy(); }

} // namespace bw
#endif

#if !__has_include("game/hud/map/map_icon_point.cpp")
#include "game/hud/map/map_icon_point.h"

namespace bw {

[[gnu::weak]] void MapIconPoint::Refresh() {}
[[gnu::weak]] void MapIconPoint::OnCreate() {}
[[gnu::weak]] void MapIconPoint::OnEnable() {}
[[gnu::weak]] void MapIconPoint::OnLateFrame() {}

} // namespace bw
#endif

#if !__has_include("game/hud/map/map_navigation.cpp")
#include "game/hud/map/map_navigation.h"

namespace bw {

// No map exists in these tests: whoever asks for the instance gets an empty reference.
[[gnu::weak]] Ref<MapNavigation> MapNavigation::GetInstance() { return nullptr; }
[[gnu::weak]] void MapNavigation::StopNavigation() {}
[[gnu::weak]] void MapNavigation::RestartNavigation() {}
[[gnu::weak]] void MapNavigation::OnEnable() {}
[[gnu::weak]] void MapNavigation::OnFrame() {}

} // namespace bw
#endif

#if !__has_include("game/services/analytics/firebase_manager.cpp")
#include "game/services/analytics/firebase_manager.h"

namespace bw {

// An empty reference again, so nothing is started or reported through an instance.
[[gnu::weak]] Ref<FirebaseManager> FirebaseManager::Instance() { return nullptr; }
[[gnu::weak]] void FirebaseManager::Init() {}
[[gnu::weak]] void FirebaseManager::OnFrame() {}

} // namespace bw
#endif

#if !__has_include("game/services/social/facebook_manager.cpp")
#include "game/services/social/facebook_manager.h"

namespace bw {

[[gnu::weak]] Ref<FacebookManager> FacebookManager::Instance() { return nullptr; }
[[gnu::weak]] void FacebookManager::Init() {}

} // namespace bw
#endif

#if !__has_include("game/services/social/social_manager.cpp")
#include "game/services/social/social_manager.h"

namespace bw {

[[gnu::weak]] Ref<SocialManager> SocialManager::Instance() { return nullptr; }
[[gnu::weak]] void SocialManager::Init() {}
[[gnu::weak]] void SocialManager::OnEnable() {}

} // namespace bw
#endif

#if !__has_include("game/services/analytics/ql_analytics.cpp")
#include "game/services/analytics/ql_analytics.h"

namespace bw {

[[gnu::weak]] void QLAnalytics::LogLevelUp(int /*level*/, std::string_view /*character*/) {}

} // namespace bw
#endif

#if !__has_include("game/construction/building/building.cpp")
#include "game/construction/building/building.h"

namespace bw {

// Leaves the layers as they are, whichever vehicle is passed.
[[gnu::weak]] void Building::UnchangeLayers(Ref<Vehicle> /*vehicle*/) {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/on_map_area.cpp")
#include "game/construction/sites/on_map_area.h"

namespace bw {

[[gnu::weak]] void OnMapArea::SpawnFinishedBuilding(bool /*loading*/) {}
[[gnu::weak]] void OnMapArea::LoadData(const PlotData& /*record*/) {}
// Hands back a default-made record, so saving an area here carries no state, and LoadData above
// ignores whatever it is given.
[[gnu::weak]] PlotData OnMapArea::SaveData() { return {}; }
[[gnu::weak]] void OnMapArea::CreateCulligGroup() {}
[[gnu::weak]] void OnMapArea::OnEnable() {}
[[gnu::weak]] void OnMapArea::OnStart() {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/plot.cpp")
#include "game/construction/sites/plot.h"

namespace bw {

[[gnu::weak]] void Plot::SpawnFinishedBuilding(bool /*loading*/) {}
[[gnu::weak]] void Plot::LoadData(const PlotData& /*record*/) {}
[[gnu::weak]] PlotData Plot::SaveData() { return {}; }
[[gnu::weak]] void Plot::OnEnable() {}
[[gnu::weak]] void Plot::OnStart() {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/quest_area.cpp")
#include "game/construction/sites/quest_area.h"

namespace bw {

[[gnu::weak]] void QuestArea::Claim() {}
[[gnu::weak]] void QuestArea::FinishQuest() {}
[[gnu::weak]] void QuestArea::TaskProgress(float /*progress*/) {}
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
[[gnu::weak]] void SpecialBuilding::LoadBuildingData(const PlotData& /*record*/) {}
[[gnu::weak]] void SpecialBuilding::UpdatePercentage() {}
[[gnu::weak]] void SpecialBuilding::OnStart() {}
// The co_return is what makes this a coroutine. With an empty body the function would run off its
// end without returning a Routine, which is undefined behaviour.
[[gnu::weak]] Routine SpecialBuilding::Init() { co_return; }
[[gnu::weak]] void SpecialBuilding::ShowFinishedLook() {}

} // namespace bw
#endif

#if !__has_include("game/construction/sites/big_special_building_manager.cpp")
#include "game/construction/sites/big_special_building_manager.h"

namespace bw {

[[gnu::weak]] void BigSpecialBuildingManager::SpawnFinishedBuilding(bool /*loading*/) {}
[[gnu::weak]] std::vector<PlotData> BigSpecialBuildingManager::SaveMultipleData() { return {}; }
[[gnu::weak]] void BigSpecialBuildingManager::LoadBuildingData(const PlotData& /*record*/) {}
[[gnu::weak]] void BigSpecialBuildingManager::UpdatePercentage() {}
[[gnu::weak]] void BigSpecialBuildingManager::OnStart() {}
[[gnu::weak]] Routine BigSpecialBuildingManager::Init() { co_return; }
[[gnu::weak]] void BigSpecialBuildingManager::ShowFinishedLook() {}

} // namespace bw
#endif

#if !__has_include("game/machines/excavator/excavator.cpp")
#include "game/machines/excavator/excavator.h"

namespace bw {

// The machine called "Excavator" in lowbed_test.cpp is a plain Vehicle with an asset of that name,
// so it does not run through these methods.
[[gnu::weak]] void Excavator::ReceiveInput(const std::string& /*name*/, float /*value*/) {}
[[gnu::weak]] void Excavator::StartVehicle() {}
[[gnu::weak]] void Excavator::StopVehicle() {}
[[gnu::weak]] void Excavator::PrepareToWork() {}
// Answers yes, so a caller that asks before driving off is not held up.
[[gnu::weak]] bool Excavator::PrepareToDrive() { return true; }
[[gnu::weak]] void Excavator::ChangeSteeringToDriveMode() {}
// Reports an empty bucket whatever the machine has done.
[[gnu::weak]] float Excavator::GetCargoPercentage() { return 0; }
// Moving is the one thing passed on to Vehicle, in both overloads, so an excavator that is placed
// does end up where a plain vehicle would.
[[gnu::weak]] void Excavator::MoveToPosition(Vec3 pos, Quat rotation) { Vehicle::MoveToPosition(pos, rotation); }
[[gnu::weak]] void Excavator::MoveToPosition(Ref<Transform> t) { Vehicle::MoveToPosition(t); }
[[gnu::weak]] void Excavator::ResetJoints() {}
[[gnu::weak]] void Excavator::OnPreventHyperspaceJump() {}
[[gnu::weak]] void Excavator::OnConnectTool(Ref<Tool> /*tool*/) {}
[[gnu::weak]] void Excavator::DisconnectTool() {}
[[gnu::weak]] void Excavator::OnCreate() {}
[[gnu::weak]] void Excavator::OnFrame() {}

} // namespace bw
#endif
