#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Counts through the tutorial's pages. The game announces page numbers at fixed moments, and a page is shown when
/// its turn has come. The count belongs to the device.
class TutorialManager : public Component {
public:
    static constexpr std::string_view kPreference = "tutorial";
    static constexpr int kPageCount = 37;

    static Ref<TutorialManager> Instance();

    int currentTutorial = 0; ///< The next page due.

    /// Shows the page if it is due. A `forced` page also skips those before it; `close` first closes the page that is
    /// on screen. Without a manager, or with the tutorial switched off in the settings, it does nothing.
    static void TriggerTutorial(int tutorialPage, bool close = false, bool forced = false);
    /// Counts a page as shown, and answers the next one due.
    int PageDone();
    /// Replays pages, without counting them.
    static void ShowPages(const std::vector<int>& pages);
    /// False while the tutorial waits for something that is done in the open panel.
    bool CanClosePanel() const;

    void Load();
    void Save(int nextPage);

private:
    void OnCreate() override;
};

} // namespace bw
