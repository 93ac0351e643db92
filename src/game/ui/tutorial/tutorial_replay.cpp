#include "game/ui/tutorial/tutorial_replay.h"

#include "engine/widgets/graphics/text.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui.h"

namespace bw {
namespace {

/// Chains on to the page after it.
bool ChainsOn(const TutorialUI& overlay, int number) {
    const Ref<TutorialPage> page = overlay.Page(number);
    return page && page->showNext;
}

/// The pages from 0 to `lastPage`, cut after each page that does not chain on.
std::vector<std::vector<int>> Chapters(const TutorialUI& overlay, int lastPage) {
    std::vector<std::vector<int>> chapters;
    bool startsNew = true;
    for (int number = 0; number <= lastPage; ++number) {
        if (startsNew) chapters.emplace_back();
        chapters.back().push_back(number);
        startsNew = !ChainsOn(overlay, number);
    }
    return chapters;
}

} // namespace

int UIReshowTutorial::LastFinishedPage(int nextDue) {
    const Ref<TutorialUI> overlay = TutorialUI::Instance();
    int last = nextDue - 1;
    // A chapter still under way is left out: step down past the pages that chain on.
    while (last >= 0 && overlay && ChainsOn(*overlay, last)) --last;
    return last;
}

void UIReshowTutorial::ReShowTutorial() {
    const Ref<TutorialManager> manager = TutorialManager::Instance();
    if (!manager) return;
    const int last = LastFinishedPage(manager->currentTutorial);
    if (last < 0) return;
    // The list stays hidden until it is shown, so a search for an active one would never find it.
    if (!listOfTutorialPages)
        if (const Ref<TutorialUI> overlay = TutorialUI::Instance())
            listOfTutorialPages = overlay->GetInChildren<UIListOfTutorialPages>(Inactive::Include);
    if (listOfTutorialPages) listOfTutorialPages->Show(last);
}

void UIListOfTutorialPages::Show(int lastPage) {
    object().SetActive(true);
    if (!container) return;
    const RefList<Object> old = container->children();
    for (auto button = old.rbegin(); button != old.rend(); ++button) (*button)->DestroyNow();
    const Ref<TutorialUI> overlay = TutorialUI::Instance();
    if (!overlay || !itemPrefab) return;
    // A count beyond the pages, as the developer tools may leave it, lists every chapter and no more.
    const int last = std::min(lastPage, Count(overlay->pages) - 1);
    for (std::vector<int>& chapter : Chapters(*overlay, last)) {
        Object& button = itemPrefab.Instantiate(container);
        button.SetActive(true);
        if (const Ref<UITutorialSelectPageButton> select = button.Get<UITutorialSelectPageButton>())
            select->Init(std::move(chapter));
    }
}

void UITutorialSelectPageButton::Init(std::vector<int> chapter) {
    pages = std::move(chapter);
    if (pages.empty() || !label) return;
    const Ref<TutorialUI> overlay = TutorialUI::Instance();
    if (const Ref<TutorialPage> first = overlay ? overlay->Page(pages.front()) : nullptr)
        label->SetText(first->Header());
}

void UITutorialSelectPageButton::OnClick() {
    TutorialManager::ShowPages(pages);
    if (const Ref<UIListOfTutorialPages> list = GetInParents<UIListOfTutorialPages>()) list->object().SetActive(false);
}

} // namespace bw
