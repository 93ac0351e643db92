#pragma once

#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "support/engine_test.h"

#include <memory>

namespace bw {

/// A level's tutorial: the manager at a chosen count, and an overlay of pages that chain on unless listed as ends.
class TutorialTest : public EngineTest {
public:
    /// What the session and the panels report to the overlay.
    static inline bool panelOpen = false;
    static inline int resumes = 0;

protected:
    TutorialTest() {
        panelOpen = false;
        resumes = 0;
    }

    static constexpr int kPages = 12;

    /// Pages in `ends` do not chain on, and those in `freezing` stop time.
    void MakeTutorial(int counter, std::initializer_list<int> ends = {}, std::initializer_list<int> freezing = {}) {
        manager = Object::Create("TutorialManager").Add<TutorialManager>();
        manager->currentTutorial = counter;
        Object& root = Object::Create("Tutorial 1").Hidden();
        overlay = root.Add<TutorialUI>();
        overlay->content = root.Child("Content").Hidden();
        for (int number = 0; number < kPages; ++number) {
            TutorialPage& page = *assets.emplace_back(std::make_unique<TutorialPage>());
            page.name = "Page " + std::to_string(number);
            page.showNext = std::ranges::find(ends, number) == ends.end();
            page.freezeTime = std::ranges::find(freezing, number) != freezing.end();
            overlay->pages.push_back({page});
        }
        root.SetActive(true);
    }

    /// The page on screen, or -1.
    int Shown() const { return overlay->isShowing ? overlay->currentPage : -1; }
    bool BoxVisible() const { return overlay->content->activeSelf(); }

    std::vector<std::unique_ptr<TutorialPage>> assets;
    Ref<TutorialManager> manager;
    Ref<TutorialUI> overlay;
};

} // namespace bw
