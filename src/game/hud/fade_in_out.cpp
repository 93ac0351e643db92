/*
 * Connects the screen fade to two sources, the named events and the event hub, with the same four
 * handlers behind both, so a fade runs alike whichever side asks for it.
 */
#include "game/hud/fade_in_out.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/hud/tracked_site.h"
#include "game/session/environment_configuration.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"

namespace bw {

void FadeInOut::OnEnable() {
    ScreenFade::OnEnable();
    ListenWhileEnabled(Named::FadeOut(), this, &FadeInOut::FadeOut);
    ListenWhileEnabled(Named::FadeIn(), this, &FadeInOut::FadeIn);
    ListenWhileEnabled(Named::FadeOutInEvent(), this, &FadeInOut::FadeOutInFun);
    ListenWhileEnabled(Named::FadeOutInTaskEvent(), this, &FadeInOut::FadeOutInTaskFun);
    ListenWhileEnabled(EventsManager::OnFadeOutScreen, this, &FadeInOut::FadeOut);
    ListenWhileEnabled(EventsManager::OnFadeInScreen, this, &FadeInOut::FadeIn);
    ListenWhileEnabled(EventsManager::OnFadeOutInScreen, this, &FadeInOut::FadeOutInFun);
    ListenWhileEnabled(EventsManager::OnFadeOutInTaskScreen, this, &FadeInOut::FadeOutInTaskFun);
}

void FadeInOut::OnStart() { fadeSpeed = EnvironmentConfiguration::Current().fadeInOutSpeed; }

// Without a tracked building the text announces completion. With one, it shows the prefix and the
// step's name, but a step that is missing or has an empty taskName changes nothing, so the words
// from an earlier call stay.
void FadeInOut::NameNextTask() {
    const Ref<ConstructionTask> step = CurrentStepOf(TrackedBuilding());
    if (!TrackedBuilding()) nextTaskText->SetText(Localization::Translate("Construction_complete"));
    else if (step && !step->taskName.empty())
        nextTaskText->SetText(Localization::Translate("NEXT_TASK") + ": " + StepName(step));
}

} // namespace bw
