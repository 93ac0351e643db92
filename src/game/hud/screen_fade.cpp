#include "game/hud/screen_fade.h"

#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

void ScreenFade::OnEnable() { fadeImage = fadeScreen->Get<Image>(); }

void ScreenFade::FadeOut() { Begin(0, Darken(fadeImage)); }
void ScreenFade::FadeIn() { Begin(1, Clear()); }
void ScreenFade::FadeOutInFun(float seconds) { Begin(0, OutAndIn(seconds, false)); }
void ScreenFade::FadeOutInTaskFun(float seconds) { Begin(0, OutAndIn(seconds, nextTaskText)); }

void ScreenFade::Begin(float alpha, Routine fade) {
    if (isWorking) return;
    fadeImage->color.a = alpha;
    fadeScreen->SetActive(true);
    StartRoutine(Work(std::move(fade)));
}

Routine ScreenFade::Work(Routine fade) {
    isWorking = true;
    co_await fade;
    isWorking = false;
}

Routine ScreenFade::Darken(Ref<Graphic> graphic) {
    while (graphic->color.a < 1) {
        graphic->color.a += Time::kTick * fadeSpeed;
        co_await EndOfFrame();
    }
}

Routine ScreenFade::Clear() {
    while (fadeImage->color.a > 0) {
        fadeImage->color.a -= Time::kTick * fadeSpeed;
        if (nextTaskText) nextTaskText->color.a = std::max(nextTaskText->color.a - Time::kTick * fadeSpeed, 0.0f);
        co_await EndOfFrame();
    }
    if (nextTaskText) nextTaskText->color.a = 0;
    fadeScreen->SetActive(false);
}

Routine ScreenFade::OutAndIn(float seconds, bool withTask) {
    co_await Darken(fadeImage);
    if (withTask) {
        NameNextTask();
        co_await Darken(nextTaskText);
    }
    co_await RealSeconds(seconds);
    co_await Clear();
}

} // namespace bw
