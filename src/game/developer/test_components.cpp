/*
 * Toggles an object when a key goes down, and clears an excavator's stop flags as its named arm
 * parts leave a trigger.
 */
#include "game/developer/test_components.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/machines/excavator/excavator.h"

namespace bw {

void TurnOnModal::OnFrame() {
    const bool down = Input::KeyHeld(kc);
    if (down && !held && obj) obj->SetActive(!obj->activeSelf());
    held = down;
}

void NewHole::OnTriggerExit(Collider& other) {
    if (!excavator) return;
    const std::string& name = other.object().name;
    if (name == "Arm_1") excavator->stopArm1 = false;
    // The second part frees both arms, the first just its own.
    if (name == "Arm_2") excavator->stopArm1 = excavator->stopArm2 = false;
}

} // namespace bw
