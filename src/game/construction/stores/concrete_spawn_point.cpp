// The concrete plant's bay: a mixer drives in, and the pour switch moves the company's concrete into its drum.
#include "game/construction/stores/concrete_spawn_point.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "game/hud/driving/ui_cement_distributor.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/vehicles/driving/vehicle_controller.h"

#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kPouring = "AddCementRoutine";
constexpr std::string_view kDisabling = "DisableConcrete";
constexpr std::string_view kLoader = "CementLoader"; ///< The mixer's collider that the bay knows it by.
constexpr int kMixerLeftPage = 30;                   ///< The tutorial's page on pouring.
constexpr float kTooFast = 5;                        ///< Metres a second.
// Applied anew each frame, so 10 metres a second becomes 1 and then 0.1: the mixer is all but
// pinned after two frames.
constexpr float kHold = 0.1f;                        ///< Of the mixer's velocity, each frame of a pour.

void Notify(NotificationTypes type) { QLNotifications2::Instance().SendNotification(type); }

} // namespace

void ConcreteSpawnPoint::OnCreate() {
    StoreSpawnPoint::OnCreate();
    isActive = true;
    // Inactive children are searched too, so an effect that starts out hidden is still found.
    if (!partSys) partSys = GetInChildren<ParticleSystem>(Inactive::Include);
    StopEffect();
}

Ref<Object> ConcreteSpawnPoint::SpawnProduct(const ProductData& /*productData*/, bool /*showNotification*/) {
    return nullptr;
}

// Looks for the HUD's switch on first use and keeps it. While none is found, each call searches
// again, so callers must allow for null.
Ref<UICementDistributor> ConcreteSpawnPoint::Switch() {
    if (!flowIcon) flowIcon = FindFirst<UICementDistributor>(Inactive::Include);
    return flowIcon;
}

void ConcreteSpawnPoint::OnTriggerEnter(Collider& other) { StartRoutine(Welcome(Ref<Collider>(&other))); }

// A routine rather than plain code in the trigger, because a mixer may already stand in the bay
// before the HUD is loaded.
Routine ConcreteSpawnPoint::Welcome(Ref<Collider> other) {
    while (GameController::Instance() && !GameController::Instance()->isGUILoaded) co_await EndOfFrame();
    // The collider may have been destroyed during the wait.
    if (!other) co_return;
    // Only a mixer's own collider may change the bay's mixer: a wheel or a passing car must not make it forget.
    const Ref<ConcreteMixer> mixer = other->GetInParents<ConcreteMixer>();
    if (!mixer || other->object().name != kLoader) co_return;
    concreteMixer = mixer;
    if (const Ref<VehicleController> driving = mixer->controller; driving && mixer->_rigidbody) {
        if (driving->speed() > kTooFast) {
            Rigidbody& body = *mixer->_rigidbody;
            const Vec3 velocity = body.velocity();
            // A body that hardly moves has no usable direction; a zero heading avoids dividing by
            // its length and leaves the velocity as it is.
            const Vec3 heading = Length(velocity) > 1e-5f ? Normalized(velocity) : Vec3{};
            // Takes a fixed amount off along the direction of travel and keeps the vertical part.
            // With a force of 0.5, a velocity of (6, 0, 8) has the heading (0.6, 0, 0.8) and
            // becomes (5.7, 0, 7.6).
            body.SetVelocity(
                {velocity.x - heading.x * slowingDownForce, velocity.y, velocity.z - heading.z * slowingDownForce});
        }
    }
    if (const Ref<UICementDistributor> toggle = Switch()) {
        toggle->TurnOnOff(true);
        toggle->ConnectDeler(true, this);
    }
    Notify(NotificationTypes::CEMENT_MIXER_IN_SHOP_ACTIVE);
}

void ConcreteSpawnPoint::OnTriggerExit(Collider& other) {
    // Only the loader of the mixer that the bay holds ends the visit; another mixer's exit leaves
    // the current one connected.
    if (other.object().name != kLoader || other.GetInParents<ConcreteMixer>() != concreteMixer) return;
    if (const Ref<UICementDistributor> toggle = Switch()) {
        toggle->TurnOnOff(false);
        toggle->ConnectDeler(false, this);
    }
    // This also ends a running pour: its loop tests the mixer, and then stops the effect and turns
    // the switch off by itself.
    concreteMixer = nullptr;
    // The next visit may announce the lack of concrete once again.
    oneM = true;
    TutorialManager::TriggerTutorial(kMixerLeftPage);
    Notify(NotificationTypes::CEMENT_MIXER_EXIT_SHOP_ACTIVE);
}

void ConcreteSpawnPoint::AddCement() {
    // An earlier pour is stopped first, so two never draw on the stock together. The flag must be
    // up before the new one starts, as its loop quits when it is down.
    StopRoutine(kPouring);
    isPouring = true;
    StartRoutine(kPouring, Pour());
}

void ConcreteSpawnPoint::StopAddingCement() {
    isPouring = false;
    // Stopping the routine skips the closing steps of `Pour`, so the effect has to be stopped here
    // as well.
    StopRoutine(kPouring);
    if (concreteMixer && concreteMixer->_rigidbody) concreteMixer->_rigidbody->SetKinematic(false);
    StopEffect();
    // `Pour` lowers this flag when it finds no stock record. The next stop then sends the message
    // once and raises the flag again.
    if (!cantInfoStop) {
        Notify(NotificationTypes::CEMENT_MIXER_IN_SHOP_BUY_CONCRETE);
        cantInfoStop = true;
    }
}

// Looks only at the bay's first product and returns the profile's own record, not a copy, so what
// `Pour` takes off is taken from the company's stock.
std::shared_ptr<ProductData> ConcreteSpawnPoint::Stock() const {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentProfile || products.empty()) return nullptr;
    for (const std::shared_ptr<ProductData>& record : session->currentProfile->products)
        if (record && record->product == products.front() && record->location == ProductData::ProductLocation::STORE)
            return record;
    return nullptr;
}

// Fills the drum a little each frame until it is full, the stock is used up, the mixer leaves or
// the switch goes off. A missing stock record and an empty one end it before any concrete runs.
Routine ConcreteSpawnPoint::Pour() {
    if (!concreteMixer) co_return;
    const std::shared_ptr<ProductData> stock = Stock();
    if (!stock) {
        cantInfoStop = false;
        SwitchOff();
        StopEffect();
        co_return;
    }
    if (stock->amount <= 0) {
        // Turning the switch on again in the same visit stays silent, since the flag is raised
        // only when the mixer leaves.
        if (oneM) {
            Notify(NotificationTypes::CEMENT_MIXER_IN_SHOP_BUY_CONCRETE);
            oneM = false;
        }
        SwitchOff();
        StopEffect();
        co_return;
    }
    while (concreteMixer && concreteMixer->GetCargoPercentage() < 1 && stock->amount > 0) {
        // Leaves without the closing steps, because `StopAddingCement`, which lowers the flag,
        // stops the effect itself.
        if (!isPouring) co_return;
        if (concreteMixer->_rigidbody)
            concreteMixer->_rigidbody->SetVelocity(concreteMixer->_rigidbody->velocity() * kHold);
        if (particles) particles->SetActive(true);
        if (partSys && !partSys->isPlaying()) partSys->Play();
        // At 1000 litres a second a frame of 0.02 seconds offers 20 litres; with only 12 in stock
        // it offers 12, so the stock cannot go below zero.
        const float portion = std::min(dropSpeed * Time::Delta(), float(stock->amount));
        co_await EndOfFrame();
        // The mixer may have left during the frame just waited. Nothing has been taken from the
        // stock for this portion yet, so nothing is lost.
        if (!concreteMixer) break;
        // The stock counts whole litres, and what the drum could not take stays in it.
        stock->amount -= int(concreteMixer->ReceiveLoad(portion));
        StopRoutine(kDisabling);
    }
    // Both messages can follow one pour, when the last of the stock also fills the drum. A mixer
    // that has left gets no message that it is full.
    if (concreteMixer && concreteMixer->GetCargoPercentage() >= 1) Notify(NotificationTypes::CEMENT_MIXER_IN_SHOP_FULL);
    if (stock->amount <= 0) Notify(NotificationTypes::CEMENT_MIXER_IN_SHOP_BUY_CONCRETE);
    StopEffect();
    SwitchOff();
}

Routine ConcreteSpawnPoint::DisableConcrete(int seconds) {
    co_await Seconds(float(seconds));
    StopEffect();
}

void ConcreteSpawnPoint::SwitchOff() {
    if (const Ref<UICementDistributor> toggle = Switch()) toggle->StopConcrete();
}

void ConcreteSpawnPoint::StopEffect() {
    if (partSys) partSys->Stop();
}

} // namespace bw
