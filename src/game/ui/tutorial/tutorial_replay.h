#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/click_action.h"

namespace bw {

class Text;
class UIListOfTutorialPages;

/// The button that offers the finished chapters of the tutorial again. A chapter is a run of pages that chain on,
/// up to the first page that does not.
class UIReshowTutorial : public ClickAction {
public:
    Ref<UIListOfTutorialPages> listOfTutorialPages; ///< Wired by the screen; else the overlay's list.

    /// Does nothing while no chapter has been seen to its end.
    void ReShowTutorial();
    /// The last page of the last chapter that ends before page `nextDue`; -1 when there is none.
    static int LastFinishedPage(int nextDue);

private:
    void OnClick() override { ReShowTutorial(); }
};

/// The list of finished chapters, a child of the tutorial's overlay.
class UIListOfTutorialPages : public Component {
public:
    Ref<Object> container; ///< Holds the chapter buttons.
    Template itemPrefab;   ///< A chapter button, with a `UITutorialSelectPageButton`.

    /// Lists the chapters up to page `lastPage`, or up to the last page where the tutorial has fewer.
    void Show(int lastPage);
};

/// One chapter of the list: choosing it replays its pages without moving the tutorial on.
class UITutorialSelectPageButton : public ClickAction {
public:
    Ref<Text> label;
    std::vector<int> pages;

    /// Names the chapter after the header of its first page.
    void Init(std::vector<int> chapter);

private:
    void OnClick() override;
};

} // namespace bw
