/*
 * Builds the frames that screens are filled into: a full page with a header, a list row and a
 * dialog card, and the fade that opens and closes a panel. The frames answer the parts that the
 * caller goes on to fill or wire. FullPage leaves its back button without an action, which
 * GoesBack can supply.
 */
#include "content/screens/kit/frames.h"

#include "engine/animation/animator.h"
#include "game/ui/frame/screen_manager.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kHeaderHeight = 96;
constexpr float kFadeSeconds = 0.12f;
constexpr float kShadowReach = 36;

} // namespace

Page FullPage(Slot slot, std::string titleTerm, Color background) {
    Backdrop(slot, background);
    WidgetRect& safe = Cover({slot.object(), "Safe"});
    // The backdrop stays outside the safe area, so its colour reaches the screen's edges while the
    // header and body keep clear of them.
    safe.object().Add<SafeArea>();

    // The body comes first, so that the focus starts there.
    WidgetRect& body = Cover({safe, "Body"}, {kL, kHeaderHeight, kL, kL});
    HorizontalLayout& header = Row({safe, "Header"}, kM, Insets::Symmetric(kL, 0));
    // The negative bottom inset pulls the header down from the top edge by the same height that
    // the body leaves free.
    header.rect().Span(anchor::kTopLeft, anchor::kTopRight, {.bottom = -kHeaderHeight});
    UIButton& back = IconButton({header, "Back"}, "arrow-left");
    Shortcut(back, "Back");
    const Slot titleSlot{header, "Title"};
    UIText& title = titleTerm.empty() ? Value(titleSlot, kTitle) : Label(titleSlot, std::move(titleTerm), kTitle);
    // The title takes the header's spare room, so whatever the caller adds to the header ends up
    // at the right.
    return {slot.object(), slot.object().Add<FocusScope>(), header, back, Grow(title), body};
}

void GoesBack(UIButton& back) {
    back.onClick.authored.Add([] {
        // Looked up at each click; without a manager the click does nothing.
        if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->Back();
    });
}

HorizontalLayout& ListRowFrame(Object& root, float height) {
    Slot(root).rect().SetHeight(height);
    Panel(Cover({root, "Background"}), kCard, kControlRadius);
    return Row(Cover({root, "Line"}), kM, Insets::Symmetric(kM, kS));
}

Dialog DialogFrame(Slot slot, float width) {
    Backdrop(slot, kScrim);
    VerticalLayout& card = Column({slot.object(), "Card"}, kM, Insets::All(kL + kS));
    card.rect().Pin(anchor::kCenter, {}, {width, 0}).FitContent(false, true);
    Image& shadow = Picture({card, "Shadow"}, Sprite::Rounded(kPanelRadius + kShadowReach, 0, kShadowReach * 1.4f), {},
                            kBlack.WithAlpha(0.5f));
    // The shadow reaches 36 past the sides, but kM less at the top and kS more at the bottom, so
    // it seems to fall downwards.
    Cover(shadow, {-kShadowReach, -kShadowReach + kM, -kShadowReach, -kShadowReach - kS});
    Panel(Cover({card, "Background"}));
    Outline({card, "Rim"}, kLine, kPanelRadius, 1);
    return {slot.object(), slot.object().Add<FocusScope>(), card};
}

void AnimateOpening(Object& panel) {
    auto& group = panel.GetOrAdd<WidgetGroup>();
    // Input and focus end as soon as closing starts, so a fading panel cannot be used. The clips
    // copy this function, which outlives the call and refers to the group on the animator's own
    // object.
    const auto show = [&group](float alpha, bool takesInput) {
        group.alpha = alpha;
        group.interactable = takesInput;
        if (const Ref<FocusScope> scope = group.Get<FocusScope>()) scope->SetEnabled(takesInput);
    };

    auto& animator = panel.Add<Animator>();
    animator.unscaledTime = true;
    animator.AddState("Closed").To("Open").If("Open");
    AnimatorState& open = animator.AddState("Open", kFadeSeconds);
    open.clip.Drive([show](float t) { show(t, true); });
    open.To("Closing").If("Open", false);
    AnimatorState& closing = animator.AddState("Closing", kFadeSeconds);
    closing.clip.Drive([show](float t) { show(1 - t, false); });
    closing.To("Open").If("Open");
    closing.To("Closed").AtEnd();
}

} // namespace bw::screens
