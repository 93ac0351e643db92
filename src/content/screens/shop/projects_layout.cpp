/*
 * Lays out the page that the project choice and the lot details share, and the rows that go into
 * it. BuildProjectsPageLayout makes the frame, then two column builders fill one ProjectsPageParts
 * between them: the lot with its project list, and the chosen project with its model, tabs and
 * action button. The row builders work on a root supplied by the caller and hand back the widgets
 * to fill in. Nothing here reacts to input; projects.cpp attaches the behaviour.
 */
#include "content/screens/shop/projects_layout.h"

#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/frames.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_text.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kListColumnWidth = 320;
constexpr float kProjectRowHeight = 64;
constexpr float kRowIconSide = 44;
constexpr float kModelBoxHeight = 200;
constexpr float kDetailRowHeight = 40;
constexpr float kTabsHeight = 56;

// Makes a toggle in the strip and a page of the same name in the shared stack. Neither knows of
// the other here: the pair is returned so that AddTab can join them. The pages are all left
// active.
ProjectTabParts Tab(HorizontalLayout& strip, VerticalLayout& pages, std::string name, std::string term,
                    Ref<ToggleGroup> group) {
    // The name is used again for the page, so it is copied here, while the term is needed once and
    // can be moved.
    UIToggle& toggle = Grow(Choice({strip, name}, std::move(term), group));
    VerticalLayout& page = Column({pages, name}, kXs);
    return {toggle, page.object()};
}

void BuildLotColumn(HorizontalLayout& body, ProjectsPageParts& parts) {
    VerticalLayout& column = Column({body, "Lot"}, kS);
    column.rect().SetWidth(kListColumnWidth);
    parts.lotName = Value({column, "LotName"}, OneLine(kHeading));
    parts.lotSize = Value({column, "LotSize"}, OneLine(kCaption), kMutedInk);
    ScrollView& list = Grow(ScrollList({column, "Projects"}, kS));
    // The toggle group sits on the scroll content itself, so this one reference names both the
    // group and the object that holds the project rows.
    parts.projects = list.content->object().Add<ToggleGroup>();
    // This is the whole scroll view, not its content. The lot details hide it and still show the
    // lot's name and size above it.
    parts.projectsList = list.object();
}

void BuildProjectColumn(HorizontalLayout& body, ProjectsPageParts& parts, std::string actionTerm) {
    VerticalLayout& column = Grow(Column({body, "Project"}, kS));
    HorizontalLayout& title = Row({column, "Title"}, kM);
    parts.projectName = Grow(Value({title, "Name"}, OneLine(kTitle)));
    parts.predictedValue = CoinAmount({title, "Value"}, OneLine(kHeading), kAccent);
    parts.projectDescription = Value({column, "Description"}, kBody, kMutedInk);

    Image& box = Panel({column, "Model"}, kPanel, kPanelRadius);
    box.rect().SetHeight(kModelBoxHeight);
    // The box has a fixed height but no width of its own here; projects.cpp puts the picture and
    // the viewer on this same object.
    parts.modelBox = box.rect();

    HorizontalLayout& strip = Row({column, "Tabs"}, kS);
    strip.rect().SetHeight(kTabsHeight);
    Ref<ToggleGroup> tabs = strip.object().Add<ToggleGroup>();
    // All three tab pages share this one scroll list. It is the part of the column that grows, so
    // it takes the height left over by the title, description, model and tabs, and the action
    // button below stays outside the scrolling.
    ScrollView& pages = Grow(ScrollList({column, "TabPages"}, kXs));
    // Relies on ScrollList having put a VerticalLayout on its content; the result is dereferenced
    // unchecked.
    VerticalLayout& stack = *pages.content->object().Get<VerticalLayout>();
    parts.vehicles = Tab(strip, stack, "Vehicles", "NEEDED_VEHICLES", tabs);
    parts.stages = Tab(strip, stack, "Stages", "PROJECT_STAGES", tabs);
    parts.products = Tab(strip, stack, "Products", "NEEDED_PRODUCTS", tabs);

    parts.build = TextButton({column, "Action"}, std::move(actionTerm), Look::Primary, "home-modern");
}

} // namespace

ProjectRowParts BuildProjectRowLayout(Object& root) {
    Slot slot(root);
    slot.rect().SetHeight(kProjectRowHeight);
    ProjectRowParts parts;
    // The toggle is made on the row's own slot, so the row as a whole is the choice and not a
    // small box inside it.
    UIToggle& toggle = ToggleCard(slot);
    parts.toggle = toggle;
    HorizontalLayout& line = Row(Cover({root, "Line"}), kS, Insets::Symmetric(kS, kXs));
    line.alignment = anchor::kLeft;
    parts.icon = Picture({line, "Icon"}, nullptr, {kRowIconSide, kRowIconSide});
    parts.name = Grow(Value({line, "Name"}, OneLine(kStrong)));
    parts.built = Icon({line, "Built"}, "check", kIconSize, kGood).object();
    return parts;
}

void BuildStageRowLayout(Object& root, Ref<Text>& number, Ref<Text>& name, Ref<WidgetRect>& tasks) {
    Slot slot(root);
    slot.rect().SetHeight(kDetailRowHeight);
    HorizontalLayout& line = Row(root, kM);
    number = Value({line, "Number"}, OneLine(kStrong), kAccent);
    // A fixed width for the number makes the stage names start at the same place in each row.
    number->rect().SetWidth(kIconSize);
    name = Grow(Value({line, "Name"}, OneLine(kBody)));
    // The box is built even though it stays hidden, so that the stage's task list refers to a real
    // object.
    tasks = Box({root, "Tasks"});
    tasks->object().SetActive(false); // The project panels never unfold a phase.
}

UIButton& BuildNeedRowLayout(Object& root, Ref<Image>& icon, Ref<Text>& caption) {
    Slot slot(root);
    slot.rect().SetHeight(kTouchSize); // Room for the finger on the way to the dealer.
    HorizontalLayout& line = Row(root, kM);
    // The picture of the kind's first model, four by three.
    icon = Picture({line, "Icon"}, nullptr, {kDetailRowHeight * 4 / 3, kDetailRowHeight});
    caption = Grow(Value({line, "Caption"}, OneLine(kBody)));
    return TextButton({line, "AtDealer"}, "AT_DEALER", Look::Quiet, "chevron-right");
}

void BuildProductRowLayout(Object& root, Ref<Text>& name, Ref<Text>& amount, Ref<Text>& price) {
    Slot slot(root);
    slot.rect().SetHeight(kDetailRowHeight);
    HorizontalLayout& line = Row(root, kM);
    name = Grow(Value({line, "Name"}, OneLine(kBody)));
    amount = Value({line, "Amount"}, OneLine(kStrong));
    price = CoinAmount({line, "Price"}, OneLine(kStrong), kAccent);
}

ProjectsPageParts BuildProjectsPageLayout(Object& canvas, std::string name, std::string titleTerm,
                                          std::string actionTerm) {
    const Page page = FullPage({canvas, std::move(name)}, std::move(titleTerm));
    ProjectsPageParts parts;
    parts.root = page.root;
    parts.back = page.back;
    HorizontalLayout& body = Row(Cover({page.body, "Columns"}), kL);
    // The lot column is added first and has a fixed width of 320; the project column after it
    // grows into the rest.
    BuildLotColumn(body, parts);
    BuildProjectColumn(body, parts, std::move(actionTerm));
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return parts;
}

} // namespace bw::screens
