/*
 * Lays out samples of the kit's widgets and of the driving controls, with fixed texts and values
 * in place of game data. `BuildWidgetSheet` makes three columns and passes each to the small
 * builders above it; every builder adds one card, so the order of the calls sets the order of the
 * cards. `BuildDrivingSheet` uses no columns: it pins its controls straight to corners and edges
 * of the root, with offsets worked out from a shared margin and step. No click handlers are added
 * here.
 */
#include "content/screens/widget_sheet.h"

#include "content/screens/kit/driving_controls.h"
#include "content/screens/kit/frames.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kColumnWidth = 372;

// Shows `text` as it is given, through `Value`, whereas the kit's `Label` is handed a term.
UIText& Text(Slot slot, std::string text, TextStyle style = kBody, Color color = kInk) {
    return Value(slot, style, color, std::move(text));
}

// `TextButton` takes a term, so the button is built with an empty one and the words are then
// written into its child "Label". That ties this helper to the name of the child.
UIButton& Worded(Slot slot, std::string text, Look look, std::string_view icon = {}) {
    UIButton& button = TextButton(slot, {}, look, icon);
    button.object().Find("Label")->Get<UIText>()->SetText(text);
    return button;
}

/// A card of the sheet, with a small heading.
VerticalLayout& Card(const Component& parent, std::string name, std::string heading) {
    Image& card = Panel({parent, std::move(name)}, kCard);
    VerticalLayout& column = Column(card, kM, Insets::All(kM + kXs));
    card.rect().FitContent(false, true);
    // Made before the caller adds its samples to the same column, so the heading stands first.
    Text({card, "Heading"}, std::move(heading), kOverline, kMutedInk);
    return column;
}

void Buttons(const Component& column) {
    VerticalLayout& card = Card(column, "Buttons", "Buttons");
    Worded({card, "Primary"}, "Buy excavator", Look::Primary, "cart");
    HorizontalLayout& row = Row({card, "Looks"}, kS);
    Grow(Worded({row, "Secondary"}, "Details", Look::Secondary));
    Grow(Worded({row, "Quiet"}, "Later", Look::Quiet));
    Grow(Worded({row, "Danger"}, "Sell", Look::Danger));
    HorizontalLayout& icons = Row({card, "Icons"}, kS);
    // Each string is both the icon's name and the object's name.
    for (const char* icon : {"map", "camera-switch", "pause", "tune", "bell"}) IconButton({icons, icon}, icon);
    // The term stays empty; caption and price are two separate texts, reached through the returned
    // `UIButtonData`.
    UIButtonData& price = PriceButton({card, "Price"}, {});
    price.label->SetText("Pour the slab");
    price.price->SetText("12 500");
}

void States(const Component& column) {
    VerticalLayout& card = Card(column, "States", "Disabled, and keys in use");
    HorizontalLayout& row = Row({card, "Row"}, kM);
    UIButton& disabled = Grow(Worded({row, "Disabled"}, "Not enough coins", Look::Primary));
    disabled.SetInteractable(false);
    UIButton& back = IconButton({row, "Back"}, "arrow-left");
    // The cap is a child of the button, anchored to its bottom edge, so it moves along with it.
    KeyCap({back, "KeyHint"}, "Back").SetAnchors(anchor::kBottom, anchor::kBottom);
}

void Choices(const Component& column) {
    VerticalLayout& card = Card(column, "Choices", "Toggles, sliders and fields");
    HorizontalLayout& sound = Row({card, "Sound"}, kM);
    Grow(Text({sound, "Label"}, "Engine sound", OneLine(kStrong)));
    Switch({sound, "Switch"}).SetOn(true);
    HorizontalLayout& quality = Row({card, "Quality"}, kS);
    // One group on the row's object is handed to all three choices, which makes them alternatives
    // of one another.
    auto& group = quality.object().Add<ToggleGroup>();
    for (const char* level : {"Low", "Medium", "High"}) {
        UIToggle& choice = Grow(Choice({quality, level}, {}, group));
        choice.object().Find("Label")->Get<UIText>()->SetText(level);
        // Comparing `level` directly with the literal would compare pointers, hence the
        // `string_view`. "Low" and "Medium" are set to false and "High" to true.
        choice.SetOn(std::string_view(level) == "High");
    }
    SliderBar({card, "Volume"}).SetValue(0.65f);
    TextField({card, "Name"}).SetText("Baufirma Müller & Söhne");
    ProgressBar({card, "Progress"}).fillAmount = 0.4f;
    HorizontalLayout& rings = Row({card, "Rings"}, kM);
    ProgressRing({rings, "Ring"}, kTouchSize).Animate(0.7f, 0);
    Text({rings, "Caption"}, "Step 3 of 5: <b>formwork</b>", kCaption, kMutedInk);
}

void Texts(const Component& column) {
    VerticalLayout& card = Card(column, "Texts", "Type");
    Text({card, "Display"}, "Brackwold", kDisplay);
    Text({card, "Title"}, "Über die Straße", kTitle);
    Text({card, "Heading"}, "Gravel Pit", kHeading);
    Text({card, "Body"}, "Dig the pit to <b>1.5 m</b>, then haul the dirt to the dump.");
    // Puts umlauts, an ß and a bold tag through the upper-casing together.
    UIText& upper = Text({card, "Upper"}, "größe: <b>äußerst</b> groß", kOverline, kAccent);
    upper.SetUpperCase(true);
    CoinAmount({card, "Coins"}).SetText("48 200");
}

void List(const Component& column) {
    VerticalLayout& card = Card(column, "List", "A list");
    ScrollView& list = ScrollList({card, "Rows"});
    // Room for two and a half rows and two gaps of `kS`. The five rows alone need 5 *
    // `kTouchSize`, twice the row part of this height, so the list has something to scroll.
    list.rect().SetHeight(2.5f * kTouchSize + 2 * kS);
    // The group belongs on the content, the parent of the rows, and each `ToggleCard` below is
    // given it.
    auto& group = list.content->object().Add<ToggleGroup>();
    for (const char* row : {"Compact excavator", "Wheel loader", "Tipper truck", "Mobile crane", "Concrete mixer"}) {
        UIToggle& item = ToggleCard({*list.content, row}, group);
        item.rect().SetHeight(kTouchSize);
        Text(Cover({item, "Name"}, Insets::Symmetric(kM, 0)), row, Aligned(OneLine(kStrong), anchor::kLeft));
        item.SetOn(std::string_view(row) == "Wheel loader");
    }
}

void Pager(const Component& column) {
    VerticalLayout& card = Card(column, "Pages", "Pages");
    // The inner width of a card: `Card` pads by `kM + kXs` on each side, so 372 loses that sum
    // twice. If the padding changes there, this has to follow, or the pages no longer match the
    // card.
    const Vec2 pageSize{kColumnWidth - 2 * (kM + kXs), kTouchSize};
    PagedView& pages = Pages({card, "Tips"}, pageSize);
    for (const char* page : {"Hold E to pour the concrete", "Tab takes the next vehicle"}) {
        Image& face = Panel({*pages.content, page}, kControl, kControlRadius);
        face.rect().SetSize(pageSize);
        Text(Cover({face, "Text"}, Insets::Symmetric(kM, 0)), page, Aligned(OneLine(kBody), anchor::kLeft));
    }
}

/// Puts a control of the HUD with a corner at that corner of the screen.
template <class Control>
Control& At(Control& control, Vec2 corner, Vec2 offset) {
    // `template` is needed because `Control` is a template parameter; without it the `<` would be
    // parsed as a comparison. `Pin` also takes a size, so the control's own is passed back to keep
    // it.
    WidgetRect& rect = *control.template Get<WidgetRect>();
    rect.Pin(corner, offset, rect.sizeDelta());
    return control;
}

} // namespace

void BuildWidgetSheet(Object& root) {
    const Page page = FullPage(root, {});
    page.title.SetText("Widgets");
    HorizontalLayout& columns = Row({page.body, "Columns"}, kL);
    columns.alignment = anchor::kTop;
    Cover(columns);
    const auto column = [&columns](std::string name) -> VerticalLayout& {
        VerticalLayout& made = Column({columns, std::move(name)}, kM);
        // `Pager` derives its page size from the same constant, so the two stay in step.
        made.rect().SetWidth(kColumnWidth);
        return made;
    };
    VerticalLayout& left = column("Left");
    Buttons(left);
    List(left);
    VerticalLayout& middle = column("Middle");
    Choices(middle);
    Pager(middle);
    VerticalLayout& right = column("Right");
    Texts(right);
    States(right);
}

void BuildDrivingSheet(Object& root) {
    // Made first, so that it lies beneath the controls that follow as later siblings.
    OrbitSurface({root, "Orbit"});
    const float margin = kL;
    // Offsets count right and up from the corner, so this one is positive on both axes, while
    // controls at the right edge take a negative x. The stick and the lever below both name the
    // axis "SteerY".
    At(Stick({root, "Stick"}, "SteerX", "SteerY", {"SteerRight", "SteerLeft"}), anchor::kBottomLeft, {margin, margin});
    At(Lever({root, "Throttle"}, "SteerY", {.positive = "Throttle", .negative = "Brake"}), anchor::kBottomRight,
       {-margin, margin});

    // The machine's four motions, in pairs above one another, to the left of the lever.
    const float pairs = -margin - 72 - kL;
    // From one button's edge to the same edge of its neighbour: a side plus the gap.
    const float step = kDrivingButtonSide + kM;
    At(HoldButton({root, "BoomUp"}, "BoomY", "boom-up", {.binding = "MainUp"}), anchor::kBottomRight,
       {pairs, margin + step});
    // Shares the axis "BoomY" with the button above it; `.positive = false` makes it push the
    // other way. The bucket and slew pairs work alike.
    At(HoldButton({root, "BoomDown"}, "BoomY", "boom-down", {.binding = "MainDown", .positive = false}),
       anchor::kBottomRight, {pairs, margin});
    // The bucket's pair stands one step further left than the boom's, at the same two heights.
    At(HoldButton({root, "BucketCurl"}, "BucketX", "bucket-curl", {.binding = "SecondUp"}), anchor::kBottomRight,
       {pairs - step, margin + step});
    At(HoldButton({root, "BucketDump"}, "BucketX", "bucket-dump", {.binding = "SecondDown", .positive = false}),
       anchor::kBottomRight, {pairs - step, margin});
    At(HoldButton({root, "SlewLeft"}, "SlewX", "slew-left", {.binding = "MainLeft", .positive = false}),
       anchor::kBottomLeft, {margin + 200 + kL, margin});
    // This pair lies side by side: the same height as "SlewLeft", one step to its right.
    At(HoldButton({root, "SlewRight"}, "SlewX", "slew-right", {.binding = "MainRight"}), anchor::kBottomLeft,
       {margin + 200 + kL + step, margin});

    // Acts, along the right edge.
    At(TapButton({root, "Tip"}, "TrailerRampOpenCloses", "bed-tip", "Act"), anchor::kRight, {-margin, 0});
    // The three acts run leftwards from the edge at 0, 1 and 2 steps, all at middle height.
    At(VirtualButton({root, "Hook"}, "Extra1", "hook-down"), anchor::kRight, {-margin - step, 0});
    At(VirtualButton({root, "HookUp"}, "Extra2", "hook-up"), anchor::kRight, {-margin - 2 * step, 0});
}

} // namespace bw::screens
