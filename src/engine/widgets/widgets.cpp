/*
 * Runs the interface's input phase, paints it and reports what can be seen and touched. Draw,
 * HitTest and ListVisible each collect the drawn widgets afresh, so none depends on an earlier
 * call. Draw paints the entries in list order, while ListVisible describes each one and tests
 * possible tap points against the same list. Rectangles and hit tests count from the bottom left,
 * and FromTop converts what ListVisible reports.
 */
#include "engine/widgets/widgets.h"

#include "engine/core/failures.h"
#include "engine/core/per_app.h"
#include "engine/input/input_map.h"
#include "engine/platform/screen.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/drawn_widgets.h"
#include "engine/widgets/focus_navigator.h"
#include "engine/widgets/graphics/painter.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/pointer_router.h"

namespace bw {
namespace {

constexpr float kFaintest = 0.004f;
constexpr Sprite::Box kFocusRing{.radius = 13, .outline = 3};
constexpr float kFocusRingMargin = 4;
/// Where a finger tries a control, as fractions of its visible part.
constexpr Vec2 kTapSpots[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.15f, 0.5f},  {0.85f, 0.5f}, {0.5f, 0.15f},
                              {0.15f, 0.85f}, {0.85f, 0.85f}, {0.15f, 0.15f}, {0.85f, 0.15f}};

void DrawFocusRing(Painter& painter, const DrawnWidget& widget) {
    const WidgetRect& rect = widget.control->rect();
    const Vec2 margin{kFocusRingMargin, kFocusRingMargin};
    DrawnWidget unclipped = widget;
    const Vec2 slack = margin * widget.canvasScale;
    // The ring lies outside the control, so the clip has to grow with it or the ring would be cut
    // at the edge of a clipped area. The margin is in canvas units and the clip in pixels: at a
    // scale of 2, 4 units become 8 pixels.
    unclipped.clip = Rect::FromMinMax(widget.clip.min() - slack, widget.clip.max() + slack);
    painter.Begin(rect.transform().world(), unclipped);
    painter.DrawBox(Rect::FromMinMax(rect.rect().min() - margin, rect.rect().max() + margin), kFocusRing,
                    Focus::RingColor());
}

Vec2 FromTop(Vec2 pixel) { return {pixel.x, Screen::size().y - pixel.y}; }

std::optional<Vec2> TapPoint(const std::vector<DrawnWidget>& drawn, const Object& control, const Rect& visible) {
    for (const Vec2 spot : kTapSpots) {
        const Vec2 pixel = visible.min() + visible.size() * spot;
        // A spot counts only if a press there would reach this very control, so one covered by
        // something else, or by a child that takes presses itself, is passed over.
        if (PointerRouter::PressReceiver(TopmostAt(drawn, pixel)) == &control) return FromTop(pixel);
    }
    return std::nullopt;
}

std::string FirstText(const Object& control) {
    for (const Ref<Text> text : control.GetAllInChildren<Text>())
        if (std::string plain = text->PlainText(); text->enabled() && !plain.empty()) return plain;
    return {};
}

bool LeavesScreen(const Rect& rect) {
    // The largest overhang past any edge, in pixels. One pixel or less is tolerated: on a screen
    // 1920 wide, a right edge at 1920.5 passes and one at 1923 does not.
    const Vec2 beyond = rect.max() - Screen::size();
    return std::max({-rect.x, -rect.y, beyond.x, beyond.y}) > 1;
}

/// None for mere decoration.
std::optional<VisibleWidget> Describe(const std::vector<DrawnWidget>& drawn, const DrawnWidget& widget) {
    // The control takes precedence; an entry without one must have a graphic, which is
    // dereferenced here.
    const Widget& source = widget.control ? static_cast<Widget&>(*widget.control) : *widget.graphic;
    Object& object = source.object();
    const auto* text = dynamic_cast<const Text*>(widget.graphic);
    // A graphic that handles presses counts as a control too. If its object has a Selectable, it
    // counts only through an entry whose `control` is set.
    const bool takesPresses = widget.graphic && !text && object.Get<PressHandler>() && !object.Get<Selectable>();
    const bool isControl = widget.control || takesPresses;
    if (!isControl && !(text && text->color.a > kFaintest && !text->PlainText().empty())) return std::nullopt;

    const Rect whole = source.rect().ScreenRect();
    const Rect visible = Intersection(whole, widget.clip);
    // Something scrolled wholly out of its clip is not listed, whereas an unclipped widget beyond
    // the screen stays in the list and is marked `offScreen`.
    if (widget.clipped && visible.width * visible.height == 0) return std::nullopt;
    // The top left corner comes from the maximum y, because flipping turns the upper edge into the
    // smaller value.
    return VisibleWidget{.object = object,
                         .path = object.Path(),
                         .text = text ? text->PlainText() : FirstText(object),
                         .rect = {whole.x, FromTop(whole.max()).y, whole.width, whole.height},
                         .control = isControl,
                         .enabled = !widget.control || widget.control->IsInteractable(),
                         .cut = text && text->IsCut(),
                         .offScreen = !widget.clipped && LeavesScreen(whole),
                         .tapPoint = isControl ? TapPoint(drawn, object, visible) : std::nullopt};
}

} // namespace

void Widgets::ProcessInput() {
    auto& focus = PerApp<FocusNavigator>();
    Input::Update();
    // The scope has to be chosen before the input map is updated, because it decides between the
    // menu and the game context.
    focus.ChooseScope();
    InputMap::Update(focus.topScope ? InputContext::Menu : InputContext::Game);
    PerApp<PointerRouter>().Update();
    try {
        focus.Update();
    } catch (...) {
        Failures::ReportCurrentException("the focused control");
    }
}

void Widgets::Draw(Overlay& overlay) {
    const std::vector<DrawnWidget> drawn = CollectDrawnWidgets();
    Painter painter(overlay);
    for (const DrawnWidget& widget : drawn) {
        // The two opacities multiply: 0.05 of 0.05 is 0.0025 and is skipped.
        if (!widget.graphic || widget.alpha * widget.graphic->color.a < kFaintest) continue;
        if (widget.clipped && !widget.clip.Overlaps(widget.graphic->rect().ScreenRect())) continue;
        painter.Begin(widget.graphic->transform().world(), widget);
        widget.graphic->Paint(painter);
    }
    const auto focused = std::ranges::find(drawn, Focus::Current().get(), &DrawnWidget::control);
    // Drawn after the loop, so the ring lies over every widget. The test for a focus is needed
    // because a null pointer would match the first entry without a control.
    if (Focus::Current() && Focus::IsNavigating() && focused != drawn.end()) DrawFocusRing(painter, *focused);
}

Ref<Object> Widgets::HitTest(Vec2 pixel) { return TopmostAt(CollectDrawnWidgets(), pixel); }

std::vector<VisibleWidget> Widgets::ListVisible() {
    const std::vector<DrawnWidget> drawn = CollectDrawnWidgets();
    std::vector<VisibleWidget> visible;
    for (const DrawnWidget& widget : drawn)
        if (std::optional<VisibleWidget> entry = widget.alpha < kFaintest ? std::nullopt : Describe(drawn, widget))
            visible.push_back(std::move(*entry));
    return visible;
}

} // namespace bw
