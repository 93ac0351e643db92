/*
 * Announces a page when the named vehicle enters a volume, and switches the world markers to match
 * a page number.
 */
#include "game/ui/tutorial/tutorial_triggers.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/layers.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {

Ref<TutorialTriggers> TutorialTriggers::Instance() { return FindCached<TutorialTriggers>("TutorialTriggers"); }

void TutorialTriggers::OnEnable() {
    triggersDictionary.clear();
    for (const TutorialTrigger& entry : triggers)
        if (!triggersDictionary.Contains(entry.tutorialPageNumber))
            triggersDictionary[entry.tutorialPageNumber] = entry.trigger;
}

void TutorialTriggers::SetTriggers(int page) {
    // Walks the list and not the dictionary, so that the markers of duplicate entries, which the
    // dictionary leaves out, go off too.
    for (const TutorialTrigger& entry : triggers)
        if (entry.trigger) entry.trigger->SetActive(false);
    if (const Ref<Object>* shown = triggersDictionary.Find(page); shown && *shown) (*shown)->SetActive(true);
}

void TutorialTriggerArea::OnTriggerEnter(Collider& other) {
    if (other.object().layer() != layers::kTutorialVehicle) return;
    const Object& body = other.object();
    const Ref<Object> parent = body.parent();
    // The collider may sit on a child object, so the direct parent's name counts as well, but no
    // higher one.
    if (body.name == vehicleTriggering || (parent && parent->name == vehicleTriggering))
        TutorialManager::TriggerTutorial(tutorialPageNumber, false, false);
}

} // namespace bw
