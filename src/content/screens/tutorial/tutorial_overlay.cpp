#include "content/screens/tutorial/tutorial_overlay.h"

#include "content/screens/kit/frames.h"
#include "content/screens/tutorial/tutorial_pages.h"
#include "engine/animation/animator.h"
#include "game/ui/tutorial/tutorial_replay.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kBoxWidth = 620;
constexpr float kEdgeMargin = 96;    ///< Clear of the HUD's top bar and of the driving controls at the bottom.
constexpr float kMoveSeconds = 0.2f; ///< Of the box sliding to where the next page wants it.
constexpr float kCapRoom = 64;       ///< Wide enough for the longest key name.
constexpr float kChaptersWidth = 520;
constexpr float kChaptersHeight = 420;
constexpr Color kPageScrim = kScrim.WithAlpha(0.35f); ///< Enough to tell that the game waits, not to hide it.

struct Placement {
    std::string_view trigger;
    Vec2 anchor;
    float offset; ///< Towards the middle, in canvas units.
};
constexpr Placement kPlacements[]{
    {"Middle", anchor::kCenter, 0},
    {"Top", anchor::kTop, -kEdgeMargin},
    {"Bottom", anchor::kBottom, kEdgeMargin},
};

UIText& Passive(UIText& text) {
    text.takesPointers = false;
    return text;
}

/// The box's three places, each reached by its trigger from wherever the box is.
Animator& AnimatePlacement(Object& content, WidgetRect& box) {
    auto& animator = content.Add<Animator>();
    animator.unscaledTime = true; // pages that stop time still move their box
    for (const Placement& place : kPlacements) {
        AnimatorState& state = animator.AddState(std::string(place.trigger), kMoveSeconds);
        state.clip.Drive([&box, place](float) { box.Pin(place.anchor, {0, place.offset}, {kBoxWidth, 0}); });
        animator.FromAnyState(std::string(place.trigger)).If(std::string(place.trigger));
    }
    return animator;
}

/// The page: a dimmed screen that closes the page at a tap, and the box of texts over it.
void BuildPage(Object& root, TutorialUI& overlay) {
    Object& content = Cover({root, "Content"}).object();
    overlay.content = content;
    // The whole screen is the close control, so that the page takes every touch and key until it goes.
    UIButton& close = BlankButton(Cover({content, "Close"}), Look::Quiet, 0);
    close.object().Find("Background")->Get<Image>()->color = kPageScrim;
    close.onClick.authored.Add(&overlay, &TutorialUI::Close);
    overlay.closeButton = close;
    content.Add<FocusScope>().first = close;

    // The box lets every tap through to the close control below it: a player taps the text as often as beside it.
    VerticalLayout& box = Column({content, "Box"}, kM, Insets::All(kL));
    box.rect().Pin(anchor::kCenter, {}, {kBoxWidth, 0}).FitContent(false, true);
    Panel(Cover({box, "Background"}), kPanel).takesPointers = false;
    Outline(Cover({box, "Rim"}), kAccent.WithAlpha(0.6f), kPanelRadius, 2);
    overlay.header = Passive(Value({box, "Header"}, kTitle, kAccent));
    overlay.description = Passive(Value({box, "Description"}, kBody, kInk));
    HorizontalLayout& hint = Row({box, "Continue"}, kS);
    hint.alignment = anchor::kRight;
    overlay.closeArrow = hint.object();
    Spacer(hint);
    // The cap floats, so the row keeps it a place of its own; for a finger the place stays empty.
    WidgetRect& capRoom = Box({hint, "Key"});
    capRoom.SetSize({kCapRoom, kIconSize});
    KeyCap({capRoom, "Cap"}, "Submit").SetAnchors(anchor::kCenter, anchor::kCenter);
    Passive(Label({hint, "Label"}, "CONTINUE", OneLine(kStrong), kMutedInk));
    Icon({hint, "Arrow"}, "chevron-right", kIconSize, kAccent);
    overlay.contentAnimator = AnimatePlacement(content, box.rect());
    content.SetActive(false);
}

void BuildChapterButton(Object& root) {
    Slot(root).rect().SetHeight(kTouchSize);
    UIButton& button = TextButton(root, "", Look::Secondary, "play");
    auto& chapter = button.object().Add<UITutorialSelectPageButton>();
    chapter.label = button.object().Find("Label")->Get<UIText>();
}

/// The finished chapters, offered again from the settings.
void BuildChapters(Object& root) {
    const Dialog dialog = DialogFrame({root, "Chapters"}, kChaptersWidth);
    auto& list = dialog.root.Add<UIListOfTutorialPages>();
    Label({dialog.card, "Title"}, "TUTORIAL_REPLAY", kTitle);
    Label({dialog.card, "Hint"}, "TUTORIAL_REPLAY_HINT", kBody, kMutedInk);
    ScrollView& chapters = ScrollList({dialog.card, "List"}, kS);
    chapters.rect().SetHeight(kChaptersHeight);
    list.container = chapters.content->object();
    list.itemPrefab = Template("Chapter", BuildChapterButton);
    UIButton& close = TextButton({dialog.card, "Close"}, "CLOSE", Look::Secondary);
    Shortcut(close, "Back");
    close.onClick.authored.Add([&list] { list.object().SetActive(false); });
    dialog.root.SetActive(false);
}

} // namespace

TutorialUI& BuildTutorialOverlay(Object& canvas) {
    Object& root = Cover({canvas, "Tutorial 1"}).object();
    auto& overlay = root.Add<TutorialUI>();
    overlay.pages = TutorialPages();
    BuildPage(root, overlay);
    BuildChapters(root);
    return overlay;
}

} // namespace bw::screens
