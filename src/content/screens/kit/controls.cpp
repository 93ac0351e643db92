/*
 * Builds the kit's buttons, toggles, sliders, fields, progress displays and scroll views out of
 * the surfaces and layouts of basics. A builder puts the control's component on the slot's object,
 * hangs its visible parts below as named children, and hands the control references to those it
 * has to move, tint or show. Simple controls serve as the base of richer ones: PriceButton extends
 * TextButton, which extends BlankButton. Layouts often sit on the control's own object, so
 * backgrounds and marks are floated to take no room in them.
 */
#include "content/screens/kit/controls.h"

#include "engine/animation/animator.h"
#include "game/ui/widgets/touchable.h"

namespace bw::screens {
namespace {

using namespace theme;

// The ring's arc and its track share this hole, so that the one lies exactly over the other.
constexpr float kRingHole = 0.8f;
constexpr float kRingSeconds = 0.5f;
constexpr float kScrollGutter = 12;
constexpr TextStyle kButtonText = Centered(kStrong);

// Secondary leaves the switch and gets the slate colour at the end, which also answers a value
// outside the enum.
Color SurfaceOf(Look look) {
    switch (look) {
    case Look::Primary: return kAccent;
    case Look::Quiet: return kControl.WithAlpha(0.35f);
    case Look::Danger: return kBad.Shaded(0.85f);
    case Look::Glass: return kGlass;
    case Look::Secondary: break;
    }
    return kControl;
}

// Cover floats the background, so a Row added to the control later, as in TextButton and Choice,
// does not count it as an item. Make it before the other children, since later siblings lie above
// earlier ones.
Image& Background(const Component& control, Color color, float radius) {
    return Panel(Cover({control, "Background"}), color, radius);
}

// Both branches name the child "Label", and PriceButton finds it by that name.
UIText& Caption(const Component& control, std::string term, Color color) {
    const Slot slot{control, "Label"};
    return term.empty() ? Value(slot, kButtonText, color) : Label(slot, std::move(term), kButtonText, color);
}

Image& Pill(Slot slot, Color color) {
    Image& pill = Panel(slot, color, kTouchSize);
    pill.takesPointers = false;
    return pill;
}

// The knob is inset by kXs from the end it is pinned to. An anchor with x = 0 is the left end, so
// the offset goes right there, and left at the other end.
void AddSwitchFace(Slot slot, Color track, Color knob, Vec2 knobSide) {
    Image& face = Pill(slot, track);
    face.rect().SetSize({64, 34});
    Picture({face, "Knob"}, Sprite::Disc(), {}, knob).rect().Pin(knobSide, {knobSide.x == 0 ? kXs : -kXs, 0}, {26, 26});
}

// Sets up what the scroll views share. The content is only a bare box here: each caller still has
// to anchor it, choose the direction it grows in and give it a layout.
template <class View>
View& Viewport(Slot slot) {
    slot.object().Add<Touchable>();
    slot.object().Add<ClipRect>();
    auto& view = slot.object().Add<View>();
    view.content = Box({view, "Content"});
    return view;
}

} // namespace

Color InkOf(Look look) { return look == Look::Primary ? kOnAccent : kInk; }

// Only Glass sets tints of its own; the other looks keep the button's defaults. The tint graphic
// is the "Background" child, so icons and captions added by the caller are not the graphic that
// the button tints.
UIButton& BlankButton(Slot slot, Look look, float radius) {
    auto& button = slot.object().Add<UIButton>();
    button.targetGraphic = Background(button, SurfaceOf(look), radius);
    if (look == Look::Glass) button.pressedTint = button.hoverTint = {2.4f, 2.4f, 2.4f, 1};
    return button;
}

// Sets the height but no width, which is left to the row or column around the button, or to the
// caller. The button's own object carries the Row, in which only the icon and the label take part.
UIButton& TextButton(Slot slot, std::string term, Look look, std::string_view icon) {
    UIButton& button = BlankButton(slot, look);
    slot.rect().SetHeight(kTouchSize);
    Row(slot, kS, Insets::Symmetric(kL - kXs, 0)).alignment = anchor::kCenter;
    if (!icon.empty()) Icon({button, "Icon"}, icon, 24, InkOf(look));
    Caption(button, std::move(term), InkOf(look));
    return button;
}

UIButton& IconButton(Slot slot, std::string_view icon, Look look, float side) {
    UIButton& button = BlankButton(slot, look);
    slot.rect().SetSize({side, side});
    Icon({button, "Icon"}, icon, side / 2, InkOf(look));
    return button;
}

// The price is added last and so ends the row that TextButton made. The label is looked up rather
// than passed on, so the child's name must stay the one that Caption gives it.
UIButtonData& PriceButton(Slot slot, std::string term, Look look) {
    UIButton& button = TextButton(slot, std::move(term), look);
    auto& data = slot.object().Add<UIButtonData>();
    data.label = slot.object().Find("Label")->Get<Text>();
    data.price = CoinAmount({button, "Price"}, kStrong, InkOf(look));
    return data;
}

UIToggle& ToggleCard(Slot slot, Ref<ToggleGroup> group, Color color) {
    auto& toggle = slot.object().Add<UIToggle>();
    toggle.targetGraphic = Background(toggle, color, kControlRadius);
    Image& wash = Panel(Cover({toggle, "On"}), kAccent.WithAlpha(0.1f), kControlRadius);
    Outline({wash, "Rim"}, kAccent);
    // The rim is a child of the wash, so this one mark shows and hides both. It starts hidden,
    // like a toggle that is off.
    toggle.onMark = wash.object().Hidden();
    toggle.SetGroup(group);
    return toggle;
}

UIToggle& Choice(Slot slot, std::string term, Ref<ToggleGroup> group) {
    UIToggle& toggle = ToggleCard(slot, group, kControl.WithAlpha(0.55f));
    slot.rect().SetHeight(kTouchSize);
    Row(slot, kS, Insets::Symmetric(kM, 0)).alignment = anchor::kCenter;
    Caption(toggle, std::move(term), kInk);
    return toggle;
}

// Draws the switch as two complete faces in the same place, one for each state, and the toggle
// shows one or the other. The faces let pointers through, so the Touchable on the switch itself
// has to catch them, over the full touch height and not just the 34 of the face.
UIToggle& Switch(Slot slot) {
    slot.rect().SetSize({72, kTouchSize});
    slot.object().Add<Touchable>();
    auto& toggle = slot.object().Add<UIToggle>();
    const Slot off{toggle, "Off"}, on{toggle, "On"};
    AddSwitchFace(off, kControl, kMutedInk, anchor::kLeft);
    AddSwitchFace(on, kAccent, kOnAccent, anchor::kRight);
    toggle.offMark = off.object();
    toggle.onMark = on.object().Hidden();
    return toggle;
}

Slider& SliderBar(Slot slot) {
    slot.rect().SetHeight(kTouchSize);
    slot.object().Add<Touchable>();
    auto& slider = slot.object().Add<Slider>();
    Image& track = Pill({slider, "Track"}, kControl);
    // A span between the middles of two sides has no height. The negative inset widens it by kXs
    // up and down, which makes a track 2 * kXs thick, while kM at each end leaves room for the
    // handle.
    track.rect().Span(anchor::kLeft, anchor::kRight, Insets::Symmetric(kM, -kXs));
    slider.fill = Pill({track, "Fill"}, kAccent).rect();
    Image& handle = Picture({track, "Handle"}, Sprite::Disc(), {28, 28}, kInk);
    slider.handle = handle.rect();
    slider.targetGraphic = handle;
    return slider;
}

InputField& TextField(Slot slot, std::string placeholderTerm) {
    slot.rect().SetHeight(kTouchSize);
    auto& field = slot.object().Add<InputField>();
    field.targetGraphic = Background(field, kBackground, kControlRadius);
    Image& rim = Outline({field, "Rim"}, kControl);
    // The function keeps a reference to the rim, a child of this same field, and recolours it
    // whenever the focus comes or goes.
    field.onFocusChanged.Add(&rim, [&rim](bool focused) { rim.color = focused ? kAccent : kControl; });

    // Shared by the placeholder and the typed text, so that both start at the same point.
    const Insets inside = Insets::Symmetric(kM, 0);
    if (!placeholderTerm.empty())
        field.placeholder =
            Label(Cover({field, "Placeholder"}, inside), std::move(placeholderTerm), OneLine(kBody), kMutedInk)
                .object();
    field.label = Value(Cover({field, "Text"}, inside), Verbatim(kHeading));
    field.caret = Picture({*field.label, "Caret"}, nullptr, {2, 26}, kAccent).rect();
    field.caret->object().Hidden();
    return field;
}

Image& ProgressBar(Slot slot, float height, Color color) {
    slot.rect().SetHeight(height);
    // The inner Pill is the faint track on the slot itself. The outer one is its child "Fill",
    // which is what the caller gets.
    Image& bar = Pill(Cover({Pill(slot, kWhite.WithAlpha(0.14f)), "Fill"}), color);
    bar.fill = Image::Fill::Horizontal;
    bar.fillAmount = 0;
    return bar;
}

Slider& ProgressSlider(Slot slot, float height, Color color) {
    Image& bar = ProgressBar(slot, height, color);
    // The slider works on the fill's rect instead of its fillAmount, so the image must be wholly
    // filled; at the 0 that ProgressBar leaves, nothing would show.
    bar.fillAmount = 1;
    auto& slider = slot.object().Add<Slider>();
    slider.fill = bar.rect();
    // The slider is only for show and is made non-interactable below; full alpha keeps it from
    // looking disabled.
    slider.disabledAlpha = 1;
    slider.SetInteractable(false);
    return slider;
}

UIProgressCircle& ProgressRing(Slot slot, float diameter, Color color) {
    slot.rect().SetSize({diameter, diameter});
    // The arc must be made before the track, because users of the ring take its first image as the
    // filled part.
    Image& arc = Picture({slot.object(), "Fill"}, Sprite::Disc(kRingHole), {diameter, diameter}, color);
    arc.fill = Image::Fill::Radial;
    arc.fillAmount = 0;
    Picture({slot.object(), "Track"}, Sprite::Disc(kRingHole), {diameter, diameter}, kWhite.WithAlpha(0.14f));

    auto& animator = slot.object().Add<Animator>();
    animator.unscaledTime = true;
    animator.AddState("Still").To("Moving").If("Animate");
    AnimatorState& moving = animator.AddState("Moving", kRingSeconds);
    // Each step starts from the amount already shown, not from where the move began, so the arc
    // eases in. From 0 towards 1, steps at t = 0.25, 0.5 and 1 give 0.25, 0.625 and 1. At t = 1 it
    // lands on "ProgressValue" exactly, whatever the steps were.
    moving.clip.Drive(
        [&arc, &animator](float t) { arc.fillAmount = Lerp(arc.fillAmount, animator.GetFloat("ProgressValue"), t); });
    moving.To("Still").AtEnd(1.1f);
    auto& ring = slot.object().Add<UIProgressCircle>();
    ring.animator = animator;
    return ring;
}

ScrollView& ScrollList(Slot slot, float spacing) {
    auto& view = Viewport<ScrollView>(slot);
    // With its pivot and anchors at the top, the content grows downwards as rows are added. Its
    // width follows the view, less the gutter for the scrollbar.
    view.content->SetPivot(anchor::kTop)
        .Span(anchor::kTopLeft, anchor::kTopRight, {.right = kScrollGutter})
        .FitContent(false, true);
    Column(*view.content, spacing);
    // The rail spans the right edge, which has no width, and the negative left inset widens it
    // inwards by kXs.
    WidgetRect& rail = Box({view, "Scrollbar"}).Span(anchor::kBottomRight, anchor::kTopRight, {.left = -kXs});
    view.thumb = Pill({rail, "Thumb"}, kWhite.WithAlpha(0.25f)).rect();
    return view;
}

ScrollView& ScrollStrip(Slot slot, float spacing) {
    auto& view = Viewport<ScrollView>(slot);
    view.horizontal = true;
    view.vertical = false;
    // The mirror of ScrollList: the height follows the view, the width follows the children, and
    // the left pivot makes it grow to the right.
    view.content->SetPivot(anchor::kLeft).Span(anchor::kBottomLeft, anchor::kTopLeft).FitContent(true, false);
    Row(*view.content, spacing);
    return view;
}

PagedView& Pages(Slot slot, Vec2 pageSize) {
    slot.rect().SetSize(pageSize);
    auto& view = Viewport<PagedView>(slot);
    view.content->Pin(anchor::kLeft, {}, pageSize).FitContent(true, false);
    // Without spacing, page n starts at n times the page width: with pages 300 wide, the third
    // starts at 600.
    Row(*view.content, 0);
    return view;
}

} // namespace bw::screens
