#include "game/hud/fade_in_out.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/hud/tracked_site.h"
#include "game/session/environment_configuration.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"

// Fades go by the unscaled tick, so that they also complete while the game is paused.
namespace bw {

void FadeInOut::OnEnable() {
    fadeImage = fadeScreen->Get<Image>();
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

void FadeInOut::FadeOut() { Begin(0, Darken(fadeImage)); }
void FadeInOut::FadeIn() { Begin(1, Clear()); }
void FadeInOut::FadeOutInFun(float seconds) { Begin(0, OutAndIn(seconds, false)); }
void FadeInOut::FadeOutInTaskFun(float seconds) { Begin(0, OutAndIn(seconds, nextTaskText)); }

void FadeInOut::Begin(float alpha, Routine fade) {
    if (isWorking) return;
    fadeImage->color.a = alpha;
    fadeScreen->SetActive(true);
    StartRoutine(Work(std::move(fade)));
}

Routine FadeInOut::Work(Routine fade) {
    isWorking = true;
    co_await fade;
    isWorking = false;
}

Routine FadeInOut::Darken(Ref<Graphic> graphic) {
    while (graphic->color.a < 1) {
        graphic->color.a += Time::kTick * fadeSpeed;
        co_await EndOfFrame();
    }
}

Routine FadeInOut::Clear() {
    while (fadeImage->color.a > 0) {
        fadeImage->color.a -= Time::kTick * fadeSpeed;
        if (nextTaskText) nextTaskText->color.a = std::max(nextTaskText->color.a - Time::kTick * fadeSpeed, 0.0f);
        co_await EndOfFrame();
    }
    if (nextTaskText) nextTaskText->color.a = 0;
    fadeScreen->SetActive(false);
}

Routine FadeInOut::OutAndIn(float seconds, bool withTask) {
    co_await Darken(fadeImage);
    if (withTask) {
        NameNextTask();
        co_await Darken(nextTaskText);
    }
    co_await RealSeconds(seconds);
    co_await Clear();
}

void FadeInOut::NameNextTask() {
    const Ref<ConstructionTask> step = CurrentStepOf(TrackedBuilding());
    if (!TrackedBuilding()) nextTaskText->SetText(Localization::Translate("Construction_complete"));
    else if (step && !step->taskName.empty())
        nextTaskText->SetText(Localization::Translate("NEXT_TASK") + ": " + StepName(step));
}

} // namespace bw
