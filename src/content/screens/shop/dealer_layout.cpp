/*
 * Builds the dealer's widgets and hands back references to the ones that dealer.cpp wires up; it
 * sets no vehicle data itself. The page builder makes a full page with one scroll list, while the
 * row and line builders fill a root that their caller supplies.
 */
#include "content/screens/shop/dealer_layout.h"

#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/frames.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_text.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kListWidth = 1040;
constexpr Vec2 kPictureSize{176, 120};
constexpr float kRowHeight = 184;
constexpr float kPriceColumnWidth = 200;
// Two cells side by side take 500 plus one kXs gap. A row as wide as the list has 1040 - 176 - 200
// = 664 left for its text column, before insets and gaps.
constexpr Vec2 kSpecCell{250, 24};
constexpr int kSpecColumns = 2;

} // namespace

void BuildSpecLineLayout(Object& root, Ref<Text>& name, Ref<Text>& value) {
    HorizontalLayout& row = Row(root, kXs);
    name = Value({row, "Name"}, OneLine(kCaption), kMutedInk);
    value = Grow(Value({row, "Value"}, OneLine(kCaption), kInk));
}

DealerRowParts BuildDealerRowLayout(Object& root) {
    Slot slot(root);
    slot.rect().SetHeight(kRowHeight);
    DealerRowParts parts;
    Panel(Cover({root, "Background"}), kCard);
    HorizontalLayout& line = Row(Cover({root, "Line"}), kL, Insets::Symmetric(kL, kM));
    Image& frame = Panel({line, "Frame"}, kControl, kControlRadius);
    frame.rect().SetSize(kPictureSize);
    parts.picture = Picture({frame, "Picture"}, nullptr, kPictureSize);

    // The text column alone grows. The picture and the price column keep their widths, so the buy
    // buttons line up from row to row.
    VerticalLayout& text = Grow(Column({line, "Text"}, kXs));
    parts.name = Value({text, "Name"}, OneLine(kHeading));
    parts.shortDescription = Value({text, "Short"}, kBody, kMutedInk);
    parts.specs = Grid({text, "Specs"}, kSpecCell, kSpecColumns, kXs).object();

    VerticalLayout& column = Column({line, "Buy"}, kS);
    column.rect().SetWidth(kPriceColumnWidth);
    UIButtonData& buy = PriceButton({column, "BuyButton"}, "BUY");
    parts.buy = buy.button();
    parts.price = buy.price;
    HorizontalLayout& owned = Row({column, "Owned"}, kS);
    Icon({owned, "Icon"}, "check", kIconSize, kGood);
    Grow(Label({owned, "Label"}, "OWNED", OneLine(kStrong), kGood));
    parts.owned = owned.object();
    return parts;
}

DealerPageParts BuildDealerPageLayout(Object& canvas) {
    const Page page = FullPage({canvas, "Dealer"}, "DEALER");
    ScrollView& list = ScrollList({page.body, "List"}, kM);
    // Spanning from the bottom to the top anchor ties the height to the page body, which leaves
    // the width as the one fixed size.
    list.rect().Span(anchor::kBottom, anchor::kTop).SetWidth(kListWidth);
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return {page.root, list, page.back};
}

} // namespace bw::screens
