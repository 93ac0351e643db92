/*
 * Turns the bucket's tilt into a share of capacity it can still hold and a pouring speed, then
 * drops the surplus on whatever lies below. MeasureTilt leaves both values in fields that
 * PourSurplus reads on a later refresh, so a pour follows the tilt measured before it. Drop looks
 * for building ground first and for a resource container second, and lowers the load by what the
 * receiver reports. The particle stream is driven through its emission rate: ShowPour sets it, and
 * a pause or a refresh without a pour sets it to zero.
 */
#include "engine/physics/physics.h"
#include "engine/render/decal.h"
#include "engine/render/particle_system.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/materials/resource_container.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/session/game_controller.h"

// How the bucket measures its tilt and pours what that tilt cannot hold.
namespace bw {
namespace {

constexpr float kLeastPour = 0.1f; ///< Units: less than this is an empty bucket.
constexpr float kRayLength = 500;  ///< Metres down to what the dirt falls on.
constexpr int kLeastTableRows = 2;

void TellSiteBucketIsEmpty() {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentSelectedConsruction) return;
    if (const Ref<Building> site = session->currentSelectedConsruction->building) site->ScoopEmpty();
}

} // namespace

void ExcavatorScoop::OnFrame() {
    if (!isEnabled || paused) {
        if (dropParticleSystem && dropParticleSystem->isPlaying()) dropParticleSystem->emissionRate = 0;
        return;
    }
    AimProjector();
    const std::int64_t frame = Time::Frame();
    // Runs before MeasureTilt, so when both fall on one frame the pour uses the previous
    // measurement. A refresh count of zero or less turns its step off and also keeps the modulo
    // from dividing by zero.
    if (updatesPerDropRefresh > 0 && frame % updatesPerDropRefresh == 0) PourSurplus();
    if (updatesPerAngleRefresh > 0 && frame % updatesPerAngleRefresh == 0) MeasureTilt();
}

void ExcavatorScoop::AimProjector() {
    const bool shown = quantity > capacity * 0.05f;
    if (shovelProjectorProj) shovelProjectorProj->SetEnabled(shown);
    // Looking straight down is parallel to the up axis, so the forward axis is given to settle the
    // roll.
    if (shown && shovelProjector) shovelProjector->LookAt(shovelProjector->position() + kDown, kForward);
}

void ExcavatorScoop::PourSurplus() {
    const bool surplus = quantity > dropToQuantityFactor * capacity && quantity > kLeastPour;
    bool poured = false;
    if (surplus) {
        // The speed is an amount for each refresh, not for each second. The last pour takes just
        // what is left: with 0.3 held and a speed of 0.5, it asks for 0.3.
        const float amount = quantity - dropToQuantitySpeed < 0 ? quantity : dropToQuantitySpeed;
        poured = Drop(amount);
        // Must follow Drop, which has by then passed the reduced load to SetCurQuantity.
        if (poured && quantity < kLeastPour) TellSiteBucketIsEmpty();
    }
    if (!poured && dropParticleSystem && dropParticleSystem->isPlaying()) dropParticleSystem->emissionRate = 0;
}

void ExcavatorScoop::MeasureTilt() {
    const float tilt = angleMesureTransform ? Angle(kUp, angleMesureTransform->forward()) : 0;
    const std::size_t rows = dropAngles.size();
    const bool tableIsSound =
        rows >= kLeastTableRows && dropToQuantityFactors.size() == rows && dropSpeeds.size() == rows;
    if (tilt != lastAngle && tableIsSound) {
        // These defaults stand when the tilt is at or below the table's last angle: a bucket
        // within its capacity then has no surplus.
        dropToQuantityFactor = 1;
        dropToQuantitySpeed = 0;
        // The table's angles fall; the bucket pours as the row that the tilt has passed says, blended to the one above.
        for (std::size_t i = 0; i + 1 < rows; ++i) {
            if (tilt <= dropAngles[i + 1]) continue;
            // With angles 120, 90 and 60, a tilt of 75 skips the first pair and stops at the
            // second, where t is (75 - 60) / (90 - 60) = 0.5. A tilt above 120 is clamped to 1 and
            // takes the first row as it is.
            const float t = Clamp01(DivideOrZero(tilt - dropAngles[i + 1], dropAngles[i] - dropAngles[i + 1]));
            dropToQuantityFactor = Lerp(dropToQuantityFactors[i + 1], dropToQuantityFactors[i], t);
            dropToQuantitySpeed = Lerp(dropSpeeds[i + 1], dropSpeeds[i], t);
            break;
        }
    }
    lastAngle = tilt;
}

Ref<Object> ExcavatorScoop::ObjectBelow() const {
    if (!endOfScoop) return nullptr;
    const Vec3 from = endOfScoop->position() + kDown * dropHeightOffset;
    const std::optional<RaycastHit> hit = Physics::Raycast(from, kDown, kRayLength, groundDetectMask, Triggers::Ignore);
    return hit ? Ref<Object>(hit->collider->object()) : nullptr;
}

bool ExcavatorScoop::Drop(float amount) {
    if (const Ref<BuildingGround> ground = RayCastGround<BuildingGround>()) {
        const float placed = PourOnto(*ground, amount);
        ShowPour(placed);
        SetCurQuantity(quantity - placed);
        return true;
    }
    // Reached only when no building ground was found, so ground wins over a container.
    const Ref<IResourceContainer> container = RayCastGround<IResourceContainer>();
    if (!container) return false;
    const float taken = container->ReceiveLoad(tipperDropFactor * amount, currentProduct, building);
    ShowPour(taken > 0 ? amount : DivideOrZero(-taken, groundDropFactor));
    SetCurQuantity(quantity - taken);
    return true;
}

float ExcavatorScoop::PourOnto(BuildingGround& ground, float amount) {
    const Vec3 bucket = transform().position();
    const Vec3 point{bucket.x, ground.transform().position().y, bucket.z};
    float answer = 0;
    if (useRevers2) {
        answer = ground.Revers2(point, bucket, amount, dropRadious, {}, 0);
    } else {
        constexpr float kOldDumpShare = 3, kOldVehicleRadius = 1.5f;
        // The reduced amount is also what a full placement returns, so a request for 0.6 takes 0.2
        // from the bucket.
        amount /= kOldDumpShare;
        answer = ground.Revers(point, bucket, kOldVehicleRadius, amount, bucket.y, dropRadious);
    }
    // A positive answer placed it all and is the heap's new radius; any other is minus what was placed.
    if (answer > 0) dropRadious = answer;
    return answer > 0 ? amount : -answer;
}

void ExcavatorScoop::ShowPour(float amount) {
    if (!dropParticleSystem || dropSpeeds.empty()) return;
    // The first row's speed is the yardstick: pouring that much gives the full starting rate, and
    // half of it gives half the rate.
    dropParticleSystem->emissionRate = DivideOrZero(amount * dropParticleStartEmitionRate, dropSpeeds[0]);
    if (!dropParticleSystem->isPlaying()) dropParticleSystem->Play();
}

} // namespace bw
