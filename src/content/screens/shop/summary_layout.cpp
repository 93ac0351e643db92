/*
 * Lays out the summary of a finished project as three pages under one root: the card with pay and
 * model, the details with the site's figures, and a bar with just a way back. BuildSummaryLayout
 * builds them in turn, and the page builders record their widgets in one SummaryParts. It then
 * sets up focus and the back key for each page and hides all three. The root itself stays active,
 * so showing a page means activating that page alone.
 */
#include "content/screens/shop/summary_layout.h"

#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/focus.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_text.h"

namespace bw::screens {
namespace {

using namespace theme;

// Both cards share this size. On the first, 900 - 360 = 540 remains beside the model box for the
// earnings, less two kL insets and one kL gap.
constexpr float kCardWidth = 900, kCardHeight = 600;
constexpr float kModelBoxWidth = 360;
constexpr float kLineHeight = 32;
constexpr float kIconSide = 48;
constexpr float kLevelBarHeight = 10;

// Wraps the panel in a box and returns the panel's own object, so that a page's column covers the
// card and not the whole screen.
Object& Card(Object& root, std::string name) {
    Image& card = Panel(Box({root, std::move(name)}), kPanel, kPanelRadius);
    card.rect().SetSize({kCardWidth, kCardHeight});
    return card.object();
}

void BuildTitle(VerticalLayout& column, SummaryParts& parts) {
    HorizontalLayout& title = Row({column, "Title"}, kM);
    parts.icon = Picture({title, "Icon"}, nullptr, {kIconSide, kIconSide});
    VerticalLayout& text = Grow(Column({title, "Text"}, kXs));
    parts.name = Value({text, "Name"}, OneLine(kTitle));
    parts.description = Value({text, "Description"}, OneLine(kBody), kMutedInk);
    parts.close = IconButton({title, "Close"}, "close", Look::Quiet);
}

// Adds two rows to the column it is given: the project's pay and experience, then the player's
// level with its bar and coins.
void BuildEarnings(VerticalLayout& column, SummaryParts& parts) {
    HorizontalLayout& totals = Row({column, "Totals"}, kL);
    parts.pay = CoinAmount({totals, "Pay"}, OneLine(kTitle), kAccent);
    parts.experience = Grow(Value({totals, "Experience"}, OneLine(kHeading), kInfo));
    HorizontalLayout& level = Row({column, "Level"}, kM);
    parts.level = Value({level, "Level"}, OneLine(kStrong));
    // The bar's box grows between the level and the coins, so the bar's length follows the room
    // those two leave.
    parts.levelFill = ProgressBar(Grow(Box({level, "Bar"})), kLevelBarHeight, kInfo);
    parts.coins = CoinAmount({level, "Coins"}, OneLine(kStrong), kAccent);
}

void BuildSummaryPage(Object& card, SummaryParts& parts) {
    VerticalLayout& column = Column(Cover({card, "Column"}), kM, Insets::All(kL));
    BuildTitle(column, parts);
    // This row alone grows in height, so it takes what the title, totals, level and buttons leave
    // of the 600.
    HorizontalLayout& middle = Grow(Row({column, "Middle"}, kL));
    Image& box = Panel({middle, "Model"}, kBackground, kControlRadius);
    box.rect().SetWidth(kModelBoxWidth);
    parts.modelBox = box.rect();
    VerticalLayout& earnings = Grow(Column({middle, "Earnings"}, kS));
    Label({earnings, "PayHeading"}, "PAY_PER_STEP", OneLine(kOverline), kMutedInk);
    ScrollView& pay = Grow(ScrollList({earnings, "Pay"}, kXs));
    parts.payList = pay.content->object();
    // The note stands beside the pay list and not inside it, so it can be shown or hidden without
    // touching the lines.
    parts.emptyPay = Label({earnings, "NoPay"}, "NO_PAY", kBody, kMutedInk).object();
    // The totals go into the outer column, not into `earnings`, so they run the full width below
    // the model.
    BuildEarnings(column, parts);

    HorizontalLayout& buttons = Row({column, "Buttons"}, kM);
    // All four buttons grow, so they share the row's width between them.
    parts.detailsButton = Grow(TextButton({buttons, "Details"}, "MISSION_DETAILS", Look::Secondary));
    parts.view = Grow(TextButton({buttons, "View"}, "VIEW_BUILDING", Look::Secondary, "eye"));
    parts.sell = Grow(TextButton({buttons, "Sell"}, "SELL_LOT", Look::Secondary));
    parts.next = Grow(TextButton({buttons, "Continue"}, "CONTINUE", Look::Primary, "check"));
}

void BuildDetailsPage(Object& card, SummaryParts& parts) {
    VerticalLayout& column = Column(Cover({card, "Column"}), kM, Insets::All(kL));
    HorizontalLayout& title = Row({column, "Title"}, kM);
    parts.iconDetails = Picture({title, "Icon"}, nullptr, {kIconSide, kIconSide});
    parts.nameDetails = Grow(Value({title, "Name"}, OneLine(kHeading)));
    ScrollView& stats = Grow(ScrollList({column, "Stats"}, kXs));
    parts.statsList = stats.content->object();
    // This heading is a child of the list's content and scrolls with the figures, whereas the pay
    // heading stands above its list. The container for the statistics lines therefore has one
    // child from the start.
    Label({*parts.statsList, "Heading"}, "SITE_FIGURES", OneLine(kOverline), kMutedInk);
    HorizontalLayout& totals = Row({column, "Totals"}, kL);
    parts.payDetails = CoinAmount({totals, "Pay"}, OneLine(kHeading), kAccent);
    parts.experienceDetails = Grow(Value({totals, "Experience"}, OneLine(kHeading), kInfo));
    parts.detailsBack = TextButton({column, "Back"}, "BACK", Look::Secondary, "arrow-left");
}

} // namespace

// Shared by the pay and statistics lines. The label grows, which pushes the value to the far end
// of the line.
void BuildSummaryLineLayout(Object& root, Ref<Text>& label, Ref<Text>& value) {
    Slot slot(root);
    slot.rect().SetHeight(kLineHeight);
    HorizontalLayout& line = Row(root, kM);
    label = Grow(Value({line, "Label"}, OneLine(kBody)));
    value = Value({line, "Value"}, OneLine(kStrong));
}

SummaryParts BuildSummaryLayout(Object& canvas) {
    WidgetRect& root = Cover({canvas, "Summary"});
    // The root is set on construction; the page builders fill in the other parts.
    SummaryParts parts{.root = root.object()};
    Image& content = Backdrop(Cover({root, "Content"}), kScrim);
    BuildSummaryPage(Card(content.object(), "Card"), parts);
    parts.content = content.object();
    Image& details = Backdrop(Cover({root, "Details"}), kScrim);
    BuildDetailsPage(Card(details.object(), "Card"), parts);
    parts.details = details.object();

    // While the player looks round the real building, only the way back shows.
    WidgetRect& bar = Box({root, "ViewControls"});
    // Both anchors are the same point, so the bar does not stretch with the screen and needs its
    // size of 320 by kTouchSize set here.
    bar.Span(anchor::kBottom, anchor::kBottom, {.bottom = -kXl}).SetSize({320, kTouchSize});
    parts.viewBack = TextButton(bar, "BACK", Look::Primary, "arrow-left");
    parts.viewControls = bar.object();
    // Each page takes the keys while it shows, starts the focus on its way on, and closes by the back key.
    const auto takeKeys = [](Object& page, Ref<Button> first, Ref<Button> back) {
        page.Add<FocusScope>().first = first.As<Selectable>();
        Shortcut(*back.As<Selectable>(), "Back", anchor::kBottomRight);
    };
    // Here the two buttons differ: the focus starts on "Continue", while the back key goes to the
    // cross in the title. The other two pages have one button that serves for both.
    takeKeys(*parts.content, parts.next, parts.close);
    takeKeys(*parts.details, parts.detailsBack, parts.detailsBack);
    takeKeys(*parts.viewControls, parts.viewBack, parts.viewBack);
    // Hiding comes last, once the pages have their content, focus and shortcuts.
    for (const Ref<Object> page : {parts.content, parts.details, parts.viewControls}) page->SetActive(false);
    return parts;
}

} // namespace bw::screens
