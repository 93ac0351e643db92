#include "game/machines/forklift/fork_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/loose/dragable_object.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

constexpr float kLeastBackingSpeed = 0.2f; ///< Metres a second from which the forks hold a load back in a bed.
constexpr float kFullHoldSpeedSquared = 1.5f;
constexpr float kHoldGain = 3;                        ///< Per squared metre a second, below full hold.
constexpr float kLeastHold = 0.75f, kMostHold = 1.5f; ///< Of the scaled backing speed.
constexpr float kHoldFactor = 2;

} // namespace

void ForkTrigger::OnStart() {
    ObjectsInTrigger.clear();
    products.clear();
    snappedProducts.clear();
    if (newColliderParent) newColliderParent->SetLocalScale(kOne);
    if (productsParent) productsParent->SetLocalScale(kOne);
}

// What is on the forks.

bool ForkTrigger::IsCounted(const DragableObject& product) const {
    return std::ranges::any_of(ObjectsInTrigger, [&](const Occupant& o) { return o.product.get() == &product; });
}

bool ForkTrigger::Count(Collider& collider, DragableObject& product) {
    // Each collider is noted once, with its object: while the forks hold the load, it lies under the forks.
    if (std::ranges::any_of(ObjectsInTrigger, [&](const Occupant& o) { return o.collider.get() == &collider; }))
        return false;
    const bool arrived = !IsCounted(product);
    ObjectsInTrigger.push_back({collider, product});
    if (arrived) AddUnique(products, Ref<DragableObject>(product));
    return arrived;
}

void ForkTrigger::OnTriggerEnter(Collider& other) {
    if (mIsSnapped) return;
    if (const Ref<DragableObject> product = other.object().GetInParents<DragableObject>()) {
        if (other.isTrigger() || Count(other, *product)) TakeUp(*product);
    }
    // Empty forks that come into a bed hold back what they find there as they back out. A load that they met first, as
    // one that hangs out over the bed's edge towards them, they are taking up: they snap it once it is centred.
    if (other.object().Get<CargoContainer>()) mIsInsideContainer = products.empty();
}

void ForkTrigger::OnTriggerStay(Collider& other) {
    if (mIsSnapped || other.isTrigger()) return;
    if (const Ref<DragableObject> product = other.object().GetInParents<DragableObject>())
        if (Count(other, *product)) TakeUp(*product);
}

void ForkTrigger::TakeUp(DragableObject& product) {
    if (const Ref<Rigidbody> body = product._rigidbody) {
        body->SetKinematic(false);
        mUnloadForce = body->mass() * unloadAcceleration;
    }
    mIsSnapped = false;
    SetLoaded(false);
    product.object().SetParent(nullptr);
    mIsInsideContainer = false;
}

void ForkTrigger::OnTriggerExit(Collider& other) {
    const auto found =
        std::ranges::find_if(ObjectsInTrigger, [&](const Occupant& o) { return o.collider.get() == &other; });
    if (other.isTrigger()) {
        const Ref<DragableObject> product = other.object().GetInParents<DragableObject>();
        if (product && IsCounted(*product))
            if (const Ref<Vehicle> vehicle = other.object().GetInParents<Vehicle>()) ForgetDeparted(vehicle);
    } else if (found != ObjectsInTrigger.end() && !Contains(snappedProducts, found->product)) {
        const Ref<DragableObject> product = found->product;
        ObjectsInTrigger.erase(found);
        // An object leaves with its last collider.
        if (!product || !IsCounted(*product)) Forget(product);
    }
    if (ObjectsInTrigger.empty()) LockCamera(false);
    if (other.object().Get<CargoContainer>()) mIsInsideContainer = false;
}

void ForkTrigger::Forget(const Ref<DragableObject>& product) {
    std::erase_if(ObjectsInTrigger, [&](const Occupant& o) { return o.product == product; });
    RemoveFirst(products, product);
}

void ForkTrigger::ForgetDeparted(Ref<Vehicle> bedOwner) {
    std::erase_if(ObjectsInTrigger, [](const Occupant& o) { return !o.product || !o.collider; });
    RemoveEmpty(products);
    RemoveEmpty(snappedProducts);
    const Ref<CargoContainer> bed = bedOwner ? bedOwner->GetInChildren<CargoContainer>(Inactive::Include) : nullptr;
    if (!bed) return;
    for (const Ref<DragableObject>& product : RefList<DragableObject>(products))
        if (bed->Holds(product->_rigidbody)) Forget(product);
}

// Every step.

void ForkTrigger::OnPhysicsStep() {
    ForgetDeparted();
    if (!parentForklift) return;
    for (const Ref<DragableObject>& product : RefList<DragableObject>(products)) {
        if (!product || Distance(product->transform().position(), transform().position()) > maxForceDistance) continue;
        if (mIsInsideContainer && !mIsSnapped) {
            HoldBackInBed(*product);
        } else if (IsCentred(*product)) {
            LockCamera(true);
            if (!Contains(snappedProducts, product) && parentForklift->CurrentAngle() < mSnapAngle) Snap(*product);
        } else {
            LockCamera(false);
        }
        if (Contains(snappedProducts, product) && parentForklift->CurrentAngle() > mSnapAngle) Release(*product);
    }
}

void ForkTrigger::HoldBackInBed(DragableObject& product) const {
    const Ref<Rigidbody> forklift = parentForklift->_rigidbody;
    if (!forklift || !product._rigidbody) return;
    Vec3 velocity = forklift->velocity();
    const float speedSquared = LengthSquared(velocity);
    const bool backing = Dot(velocity, parentForklift->transform().forward()) < 0;
    if (speedSquared <= Square(kLeastBackingSpeed) || !backing) return;
    if (speedSquared < kFullHoldSpeedSquared)
        velocity = Normalized(velocity) * Clamp(kHoldGain * speedSquared, kLeastHold, kMostHold);
    // The load stays in the bed while the forks slide out from under it.
    product._rigidbody->AddForce(velocity * (-kHoldFactor * mUnloadForce));
}

bool ForkTrigger::IsCentred(const DragableObject& product) const {
    const Vec3 ahead = Normalized(ProjectOnPlane(transform().forward(), kUp));
    const Vec3 offset = ProjectOnPlane(transform().position() - product.transform().position(), kUp);
    const float smaller = std::min(product.GetPackingSizeX(), product.GetPackingSizeY());
    return std::abs(Dot(offset, ahead)) < smaller / 2;
}

void ForkTrigger::Snap(DragableObject& product) {
    mIsSnapped = true;
    AddUnique(snappedProducts, Ref<DragableObject>(product));
    SetLoaded(true);
    if (product._rigidbody) product._rigidbody->SetKinematic(true);
    // The load's colliders join the forklift's body, so that the forks carry it and it meets the world.
    if (newColliderParent) product.ChangeColliderParent(newColliderParent->object());
    if (productsParent) product.object().SetParent(productsParent->object());
    if (parentForklift->controller) parentForklift->controller->ApplyCenterOfMass();
}

void ForkTrigger::Release(DragableObject& product) {
    mIsSnapped = false;
    RemoveFirst(snappedProducts, Ref<DragableObject>(product));
    product.ResetColliderParent();
    if (product._rigidbody) product._rigidbody->SetKinematic(false);
    if (parentForklift && parentForklift->controller) parentForklift->controller->ApplyCenterOfMass();
    SetLoaded(false);
    product.object().SetParent(nullptr);
}

void ForkTrigger::SetLoaded(bool loaded) {
    for (const Ref<Collider>& fork : forkColliders)
        if (fork) fork->object().SetLayer(loaded ? transportColliderLayer : defaultColliderLayer);
}

void ForkTrigger::LockCamera(bool locked) const {
    if (parentForklift) parentForklift->SetToolCameraLocked(locked);
}

} // namespace bw
