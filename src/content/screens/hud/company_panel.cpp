/*
 * Builds the company page as two cards side by side, one for the company's figures and one for the
 * driven vehicle and the tracked site. BuildCompanyPanel adds the UIProfilePanel before the cards,
 * because both card builders write their widgets into its fields. The page is left inactive, so
 * whoever opens it must activate its root.
 */
#include "content/screens/hud/hud_panels.h"
#include "content/screens/kit/frames.h"
#include "content/services/service_settings.h"
#include "game/ui/profiles/ui_profile_panel.h"

namespace bw::screens {

using namespace theme;

namespace {

constexpr float kCardWidth = 400;

/// A named figure of a card: the term on the left, the value on the right.
Ref<Text> Figure(const Component& card, std::string name, std::string term) {
    HorizontalLayout& line = Row({card, name}, kM);
    Grow(Label({line, "Label"}, std::move(term), OneLine(kBody), kMutedInk));
    return Value({line, "Value"}, OneLine(kStrong));
}

// Returns the column rather than the image, so that callers can add their lines below the heading
// and also size the card through it, as the two builders do with SetWidth and Grow.
VerticalLayout& Card(const Component& parent, std::string name, std::string headingTerm) {
    Image& card = Panel({parent, std::move(name)});
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    Label({column, "Heading"}, std::move(headingTerm), kOverline, kMutedInk);
    return column;
}

void BuildCompanyCard(const Component& row, UIProfilePanel& panel) {
    VerticalLayout& column = Card(row, "Company", "COMPANY_HEADING");
    column.rect().SetWidth(kCardWidth);
    panel.profileName = Value({column, "Name"}, Verbatim(kHeading));
    HorizontalLayout& level = Row({column, "Level"}, kM);
    panel.currentLevelStats = Value({level, "Stats"}, OneLine(kStrong), kAccent);
    panel.levelFill = ProgressBar(Grow(Box({level, "Fill"})));
    panel.levelFillPercent = Value({level, "Percent"}, OneLine(kBody));
    panel.companyValue = Figure(column, "Value", "COMPANY_VALUE");
    // The panel's fines field is the number beside BUILDINGS_FINISHED.
    panel.fines = Figure(column, "Finished", "BUILDINGS_FINISHED");
    panel.totalDistance = Figure(column, "Distance", "DISTANCE_DRIVEN");
}

void BuildWorkCard(const Component& row, UIProfilePanel& panel) {
    VerticalLayout& column = Card(row, "Work", "DRIVEN_VEHICLE");
    // The company card keeps its fixed width and this one takes the rest: in a row 1000 wide it
    // gets 600, less the spacing between them.
    Grow(column);
    HorizontalLayout& vehicle = Row({column, "Vehicle"}, kM);
    // There is no sprite yet, so the explicit size gives the picture its place in the row.
    panel.currentTruckImage = Picture({vehicle, "Picture"}, nullptr, {96, 96});
    panel.currentTruckName = Grow(Value({vehicle, "Name"}, OneLine(kStrong)));

    Label({column, "SiteHeading"}, "TRACKED_SITE", kOverline, kMutedInk);
    VerticalLayout& site = Column({column, "Site"}, kS);
    // Name, description and progress share this one object, so switching missionData switches them
    // together. The NoSite label is its sibling, not its child, so hiding one leaves the other as
    // it was, and the heading above stays in both cases.
    panel.missionData = site.object();
    panel.missionName = Value({site, "Name"}, OneLine(kStrong));
    panel.missionDescription = Value({site, "Description"}, kBody, kMutedInk);
    HorizontalLayout& progress = Row({site, "Progress"}, kM);
    panel.missionFill = ProgressBar(Grow(Box({progress, "Fill"})));
    panel.missionFillPercent = Value({progress, "Percent"}, OneLine(kBody));
    panel.noMissionData = Label({column, "NoSite"}, "NO_TRACKED_SITE", kBody, kMutedInk).object();
}

} // namespace

UIProfilePanel& BuildCompanyPanel(Object& canvas) {
    const Page page = FullPage({canvas, "Company"}, "COMPANY", kGlass);
    auto& panel = page.root.Add<UIProfilePanel>();
    panel.shortMessagePage = services::Settings().shortMessagePage;
    GoesBack(page.back);
    HorizontalLayout& row = Row({page.body, "Row"}, kL);
    row.rect().Fill();
    row.alignment = anchor::kTop;
    BuildCompanyCard(row, panel);
    BuildWorkCard(row, panel);
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return panel;
}

} // namespace bw::screens
