/*
 * Builds the contract page, hidden until something activates it, and hands the widgets that change
 * with the job to a UIContractDetails component. BuildContractsPanel makes the page and that
 * component first, because BuildFacts and BuildTasks store their widgets in its fields as they lay
 * out the two cards. The captions are set here, while the values, the picture and the task list
 * start without content.
 */
#include "content/screens/contracts/contract_details.h"

#include "content/screens/kit/frames.h"
#include "game/ui/contracts/ui_contract_details.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/project_stage.h"
#include "game/ui/widgets/ui_button.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kFactsWidth = 420;
constexpr float kTaskRowHeight = 52;
// Tied to the kL insets of the column in BuildFacts: if those insets change, this width must
// change too, or the picture no longer matches the space inside the card.
constexpr Vec2 kPictureSize{kFactsWidth - 2 * kL, 220}; ///< The card's width inside its margins.

void BuildTaskRow(Object& root) {
    auto& item = root.Add<UIProjectStageTaskItem>();
    HorizontalLayout& line = ListRowFrame(root, kTaskRowHeight);
    Icon({line, "Icon"}, "wrench", 24, kAccent);
    item.label = Grow(Value({line, "Label"}, kBody));
}

/// A caption and its value on one line. The caption is tinted with the requirement when `tinted` is set.
UIText& Fact(VerticalLayout& column, const char* name, std::string term, UIContractDetails& panel, bool tinted) {
    HorizontalLayout& line = Row({column, name}, kM);
    UIText& caption = Grow(Label({line, "Caption"}, std::move(term), OneLine(kStrong), kMutedInk));
    UIText& value = Value({line, "Value"}, kHeading, kInk);
    if (tinted) {
        panel.UITexts.push_back(caption);
        panel.UITexts.push_back(value);
    }
    return value;
}

// Pay and time pass false to Fact, so UITexts ends up with just the level's caption and value, and
// expColors with just the star. The level row is laid out by hand, since Fact has no place for an
// icon ahead of the caption.
void BuildFacts(const Component& parent, UIContractDetails& panel) {
    Image& card = Panel({parent, "Facts"});
    card.rect().SetWidth(kFactsWidth);
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    panel.contractName = Value({column, "Name"}, kTitle, kInk);
    panel.contractDescription = Value({column, "Description"}, kBody, kMutedInk);
    Divider({column, "Divider"});
    HorizontalLayout& level = Row({column, "Level"}, kM);
    panel.expColors.push_back(Icon({level, "Star"}, "star", kIconSize, kInk));
    UIText& levelCaption = Grow(Label({level, "Caption"}, "REQUIRED_LEVEL", OneLine(kStrong), kMutedInk));
    panel.UITexts.push_back(levelCaption);
    panel.requiredLevel = Value({level, "Value"}, kHeading, kInk);
    panel.UITexts.push_back(panel.requiredLevel.As<UIText>());
    panel.predictedValueText = Fact(column, "Pay", "CONTRACT_PAY", panel, false);
    panel.timeText = Fact(column, "Time", "CONTRACT_TIME", panel, false);
    // Fact puts the value directly under its row, so this parent is the whole line, caption
    // included. A container added between them would leave timeLine covering only a part of it.
    panel.timeLine = panel.timeText->object().parent();
    Spacer(column);
    panel.picture = Picture({column, "Picture"}, nullptr, kPictureSize);
    Spacer(column);
    UIButton& take = TextButton({column, "TakeJob"}, "TAKE_JOB", Look::Primary, "check");
    panel.takeJobButton = take;
}

void BuildTasks(const Component& parent, UIContractDetails& panel) {
    Image& card = Grow(Panel({parent, "Tasks"}));
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    Label({column, "Heading"}, "CONTRACT_TASKS", kOverline, kMutedInk);
    ScrollView& list = Grow(ScrollList({column, "List"}, kS));
    // Task rows belong under the scrolled content, not under the ScrollView itself.
    panel.stagesContainer = list.content->object();
    panel.stageItemTemplate = Template("ContractTaskRow", BuildTaskRow);
}

} // namespace

UIContractDetails& BuildContractsPanel(Object& canvas) {
    const Page page = FullPage({canvas, "Contracts"}, "CONTRACT_DETAILS", kGlass);
    auto& panel = page.root.Add<UIContractDetails>();
    page.back.onClick.authored.Add([] {
        // The manager is looked up at each press, so nothing is captured here, and a press without
        // a manager does nothing.
        if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->Back();
    });
    HorizontalLayout& row = Row({page.body, "Row"}, kL);
    row.rect().Fill();
    row.alignment = anchor::kTop;
    BuildFacts(row, panel);
    BuildTasks(row, panel);
    panel.red = kBad;
    panel.white = kInk;
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return panel;
}

} // namespace bw::screens
