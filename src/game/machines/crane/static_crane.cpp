/*
 * Switches a crane between a stack of parts and an erected machine, and keeps that state and its
 * site across saves. Convert sets the flags, the visible half and the cameras together; starting,
 * loading and outside callers go through it. Loading converts first, because the site is looked up
 * only for an unpacked crane.
 */
#include "game/machines/crane/static_crane.h"

#include "game/construction/catalogue/plot_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/places/move_to_ground.h"

namespace bw {
namespace {

constexpr std::string_view kUnpackedKey = "isAvailable", kAreaKey = "currArea";

} // namespace

void StaticCrane::OnStart() {
    Crane::OnStart();
    // Away from a site it is a stack of parts: at the base, as bought or sent home.
    if (!currentArea && isUnpacked) Convert(false);
    // Inactive objects are searched too, since Convert may just have hidden the half that holds
    // it.
    moveToGround = GetInChildren<MoveToGround>(Inactive::Include);
    if (moveToGround) moveToGround->Move(transform().position());
}

void StaticCrane::AnnounceControls() const { AnnounceControlSet(isUnpacked ? vehicleUiCategory : std::string()); }

void StaticCrane::Convert(bool convertToFull) {
    // The load is let go while the full crane is still active.
    if (!convertToFull && connector) connector->DisconnectAll();
    isUnpacked = isWorking = convertToFull;
    if (parts) parts->SetActive(!convertToFull);
    if (fullCrane) fullCrane->SetActive(convertToFull);
    driverCam = convertToFull ? workingCam : drivingCam;
    LockWorkCameras(!convertToFull);
    // A paused crane changes its state and camera choice, but leaves the session's current camera
    // and the controls alone.
    if (isPaused) return;
    const Ref<GameController> session = GameController::Instance();
    if (session && session->cameraController) session->cameraController->ChangeCamera();
    AnnounceControls();
}

void StaticCrane::ConnectWithArea(Ref<OnMapArea> area) {
    // The old site gives the crane up before the new one is stored; a null area just leaves it
    // without a site.
    if (currentArea) currentArea->DisownStaticVehicle();
    currentArea = area;
}

void StaticCrane::StartVehicle() {
    Crane::StartVehicle();
    AnnounceControls();
}

void StaticCrane::MoveToPosition(Vec3 pos, Quat rotation) {
    if (connector) connector->DisconnectAll();
    Crane::MoveToPosition(pos, rotation);
    if (moveToGround) moveToGround->Move(pos);
}

void StaticCrane::LoadVariables(const Variables& variables) {
    // Only the exact text "True" erects the crane; without the key it stays as it is.
    if (const std::string* unpacked = variables.Find(std::string(kUnpackedKey))) Convert(*unpacked == "True");
    const std::string* area = variables.Find(std::string(kAreaKey));
    const Ref<GameController> session = GameController::Instance();
    if (isUnpacked && area && session) {
        for (const Ref<OnMapArea>& site : session->onMapAreaList) {
            if (!site || !site->plotObj || site->plotObj->parcelName != *area) continue;
            if (site != currentArea) {
                // Stored before the call, so that anything the site does in SpawnStaticVehicle
                // already finds it as the current area. A site already held is not asked again.
                currentArea = site;
                site->SpawnStaticVehicle(*this, false);
            }
            break;
        }
    }
    Crane::LoadVariables(variables);
}

Vehicle::Variables StaticCrane::SaveVariables() {
    Variables variables = Crane::SaveVariables();
    variables[std::string(kUnpackedKey)] = isUnpacked ? "True" : "False";
    // A packed crane saves no site, so loading it looks for none.
    if (isUnpacked && currentArea && currentArea->plotObj) variables[std::string(kAreaKey)] = currentArea->plotObj->parcelName;
    return variables;
}

} // namespace bw
