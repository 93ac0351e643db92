/*
 * Brings the level in behind the loading screen, additively, and counts how often such a screen
 * was shown to decide on an advertisement. OnStart begins the load and may start TrackProgress,
 * which follows loadingOperation once a frame. The screen leaves on another signal, OnGameLoaded:
 * GameLoaded then hides the canvas, and WaitUntilLoaded retries each frame until the level can be
 * made the active scene.
 */
#include "game/ui/startup/pre_game.h"

#include "engine/core/per_app.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/session/events/events_manager.h"

#include <fmt/format.h>

namespace bw {

bool PreGame::IsAdDue(int shown, int everyViews) {
    int remainder = 0;
    // Taking `shown` itself means never, since the test below wants it above 1 and the remainder
    // 0. With a setting of 3, screens 3 and 6 qualify; with -1 the remainder stays 0.
    if (everyViews == 0) remainder = shown;
    else if (everyViews != -1) remainder = shown % everyViews; // With the sign of `shown`, as a negative setting wants.
    // The first loading screen of a run never shows one.
    return shown > 1 && remainder == 0;
}

int& PreGame::adsCounter() {
    struct Counter {
        int shown = 0;
    };
    return PerApp<Counter>().shown;
}

void PreGame::OnEnable() {
    ListenWhileEnabled(EventsManager::OnGameLoaded, this, &PreGame::GameLoaded);
    const int shown = ++adsCounter();
    if (IsAdDue(shown, FirebaseManager::GetRemoteValue(FirebaseManager::kAdEveryViews)))
        Quellor::AdsManager::DisplayUnit(kAdUnit);
}

void PreGame::OnStart() {
    if (Scenes::Find(levelName)) {
        if (loadingCanvas) loadingCanvas->SetActive(false);
        return;
    }
    loadingOperation = Scenes::LoadInBackground(levelName, LoadMode::Additive);
    if (gameFinalLoaded) gameFinalLoaded->SetActive(false);
    ShowProgress();
    if (gameFinalLoaded) StartRoutine(TrackProgress());
}

void PreGame::ShowProgress() {
    const float progress = loadingOperation ? loadingOperation->progress : 0;
    // Truncated, so that the screen says 100% only once the level is there.
    if (tellPerc) tellPerc->SetText(fmt::format("{}%", int(progress * 100)));
    if (slider) slider->SetValue(progress);
}

Routine PreGame::TrackProgress() {
    while (true) {
        // Read before the text is written, so that the pass which finds the load done still shows
        // its final progress.
        const bool done = loadingOperation->isDone;
        ShowProgress();
        if (done) co_return;
        co_await EndOfFrame();
    }
}

void PreGame::GameLoaded() {
    if (loadingCanvas) loadingCanvas->SetActive(false);
    StartRoutine(WaitUntilLoaded());
}

Routine PreGame::WaitUntilLoaded() {
    while (!Scenes::SetActive(levelName)) co_await EndOfFrame();
    co_await EndOfFrame();
}

} // namespace bw
