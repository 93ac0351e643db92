/*
 * Builds the credits page: a line with the game's version, a word of thanks, and a scrolling list
 * with one card for each entry of UICredits::Parts. The cards are made once, while the page is
 * built, and the back button switches to the page given as returnTo.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/settings/settings_screens.h"
#include "game/ui/settings/ui_credits.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kListWidth = 760;
constexpr float kRowHeight = 72;

void AddPart(const Component& list, const UICredits::Part& part) {
    Image& card = Panel({list, part.name}, kCard, kControlRadius);
    card.rect().SetHeight(kRowHeight);
    HorizontalLayout& line = Row(Cover({card, "Line"}), kM, Insets::Symmetric(kM, kS));
    // The name stands over the holder in a column that takes the spare width, which pushes the
    // licence to the right edge.
    VerticalLayout& who = Grow(Column({line, "Who"}, kXs));
    Value({who, "Name"}, OneLine(kStrong), kInk, part.name);
    Value({who, "Holder"}, OneLine(kCaption), kMutedInk, part.holder);
    Value({line, "Licence"}, Aligned(OneLine(kCaption), anchor::kRight), kAccent, part.licence);
}

} // namespace

UICredits& BuildCredits(Object& canvas, Object& returnTo) {
    const Page page = FullPage({canvas, "Credits"}, "CREDITS", kGlass);
    auto& credits = page.root.Add<UICredits>();
    // The handler captures this object because the page is a local that ends with the function.
    Object& root = page.root;
    page.back.onClick.authored.Add(&credits, [&root, &returnTo] { OpenFrom(root, returnTo); });

    VerticalLayout& column = Column({page.body, "Column"}, kM);
    column.rect().Span(anchor::kBottom, anchor::kTop).SetWidth(kListWidth);
    HorizontalLayout& title = Row({column, "Game"}, kM);
    Label({title, "Made"}, "CREDITS_MADE", OneLine(kHeading));
    // Gets no text here; the component receives the reference.
    credits.version = Value({title, "Version"}, OneLine(kBody), kMutedInk);
    Label({column, "Thanks"}, "CREDITS_THANKS", kBody, kMutedInk);
    ScrollView& list = Grow(ScrollList({column, "List"}, kS));
    // Parts go into the scrolling content, in the order of the list.
    for (const UICredits::Part& part : UICredits::Parts()) AddPart(*list.content, part);
    page.root.SetActive(false);
    return credits;
}

} // namespace bw::screens
