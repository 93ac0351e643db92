#include "game/machines/trailers/hide_platform.h"

#include "engine/animation/animator.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void HidePlatform::OnEnable() {
    anim = GetInChildren<Animator>(Inactive::Include);
    ListenWhileEnabled(Named::SteeringEvent(), this, &HidePlatform::SteerEvent);
}

void HidePlatform::SteerEvent(const std::string& action, float value) {
    if (action != "Platforms" || value <= 0) return;
    // A parked vehicle's platforms stay as they are when the driven one works its own.
    if (const Ref<Vehicle> owner = GetInParents<Vehicle>(); owner && owner->isPaused) return;
    const bool wasOpen = isOpen;
    for (const Ref<Object>& platform : platforms)
        if (platform) platform->SetActive(wasOpen);
    isOpen = !wasOpen;
    if (anim) anim->Play(wasOpen ? "Close" : "Open");
}

} // namespace bw
