#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

#include <deque>
#include <optional>

namespace bw {

class Animator;
class Button;
class Text;

/// One page of the tutorial. Its name forms the terms "TUTORIAL_…_HEADER" and "TUTORIAL_…_DESCRIPTION".
///
/// A page that asks for a control has a second description, "TUTORIAL_…_DESCRIPTION_KEYS", for keys and controllers:
/// it names actions of the bindings as "{Map}", and reads as the keys or buttons of the device in use.
class TutorialPage : public Asset {
public:
    enum class TutorialPosiitionType { TOP = 0, MIDDLE = 1, BOTTOM = 2 };

    bool showNext = true; ///< Closing it shows the next page.
    bool freezeTime = false;
    bool canCloseWithClick = true;
    TutorialPosiitionType position = TutorialPosiitionType::MIDDLE;

    std::string Header() const;
    std::string Description(InputDevice device) const;
};

/// The overlay that shows one page at a time, above every panel. It is the object "Tutorial 1".
class TutorialUI : public Component {
public:
    struct TutorialPageData {
        Ref<TutorialPage> text;
    };
    struct MaskTrigger {
        Ref<Object> mask;
        int tutorialPageNumber = 0;
    };
    /// The page number of the masks that are shown for a page without its own.
    static constexpr int kDefaultMasks = 99;

    static Ref<TutorialUI> Instance();

    Ref<Object> content; ///< The text box.
    Ref<Text> header;
    Ref<Text> description;
    Ref<Animator> contentAnimator; ///< Takes the triggers "Top", "Middle" and "Bottom".
    Ref<Button> closeButton;
    Ref<Object> closeArrow;
    std::vector<TutorialPageData> pages;
    std::vector<MaskTrigger> maskTriggers;

    bool isShowing = false;
    int currentPage = -1; ///< The number of the page shown last.

    /// Is ignored while another page is on screen.
    void ShowPage(int page);
    void ShowPages(const std::vector<int>& replay);
    /// Goes on with the replay or the chapter, or else hides the box.
    void Close();
    void SetMasks(int page);
    void CloseMasks();
    /// Empty for a number outside the pages.
    Ref<TutorialPage> Page(int number) const { return HasIndex(pages, number) ? pages[number].text : nullptr; }

private:
    void OnEnable() override { PrepareDictionary(); }
    void OnDestroy() override;
    /// Renames the controls when the player takes up another device.
    void OnFrame() override;
    void PrepareDictionary();
    void ShowTexts(const TutorialPage& page);
    void Present(int number, const TutorialPage& page);
    /// Shows the first page of the replay that exists; false when none is left.
    bool ShowNextOfReplay();

    Ref<TutorialPage> currentTutorial; ///< The page shown last.
    InputDevice textsFor_ = InputDevice::Touch;
    bool dictionaryReady = false;
    std::optional<std::deque<int>> pagesToShow; ///< What is left of a replay.
    OrderedMap<int, RefList<Object>> maskTriggersDictionary;
};

} // namespace bw
