#include "game/ui/tutorial/tutorial_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "game/ui/tutorial/tutorial_ui.h"

namespace bw {
namespace {

constexpr std::string_view kObjectName = "TutorialManager";

/// The pages that wait for something done inside the panel they open, so the panel must not be closed under them.
constexpr int kPanelPages[] = {10, 27};

} // namespace

Ref<TutorialManager> TutorialManager::Instance() { return FindCached<TutorialManager>(kObjectName); }

void TutorialManager::OnCreate() {
    object().KeepAcrossScenes();
    Load();
}

void TutorialManager::TriggerTutorial(int tutorialPage, bool close, bool forced) {
    const Ref<TutorialManager> manager = Instance();
    if (!manager) return;
    if (forced) {
        if (tutorialPage < manager->currentTutorial) return;
        manager->currentTutorial = tutorialPage;
    } else if (tutorialPage != manager->currentTutorial) {
        return;
    }
    if (const Ref<TutorialUI> overlay = TutorialUI::Instance()) {
        // Closing may chain on to this very page and advance the count, so the page is read after it.
        if (close) overlay->Close();
        overlay->ShowPage(manager->currentTutorial);
    }
    // A page that met another on screen is lost with it: the count moves on all the same.
    manager->currentTutorial += 1;
    manager->Save(manager->currentTutorial);
}

int TutorialManager::PageDone() {
    currentTutorial += 1;
    Save(currentTutorial);
    return currentTutorial;
}

void TutorialManager::ShowPages(const std::vector<int>& pages) {
    if (const Ref<TutorialUI> overlay = TutorialUI::Instance()) overlay->ShowPages(pages);
}

bool TutorialManager::CanClosePanel() const {
    return std::ranges::find(kPanelPages, currentTutorial) == std::end(kPanelPages);
}

void TutorialManager::Load() {
    currentTutorial = Preferences::HasKey(kPreference) ? Preferences::GetInt(kPreference) : 0;
}

void TutorialManager::Save(int nextPage) {
    Preferences::SetInt(kPreference, currentTutorial);
    currentTutorial = nextPage;
}

} // namespace bw
