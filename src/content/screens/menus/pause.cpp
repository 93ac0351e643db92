/*
 * Builds the pause page in two columns: the messages, which take the width left over, and a fixed
 * column with the coins and the buttons. Both builders fill in the references of the one UIPause
 * component, which works the widgets afterwards. The settings and language pages are built along
 * with it on the same canvas, so opening them is a matter of switching objects on and off. The
 * page is returned hidden, together with the row of links for the caller to fill.
 */
#include "content/screens/menus/pause.h"

#include "content/screens/kit/frames.h"
#include "content/screens/menus/profile_screens.h"
#include "content/screens/settings/settings_screens.h"
#include "game/ui/settings/ui_settings.h"
#include "game/ui/startup/ui_pause.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kActionsWidth = 360;
constexpr float kRowHeight = 64;

void BuildNotificationRow(Object& root) {
    auto& row = root.Add<UINotificationItem>();
    HorizontalLayout& line = ListRowFrame(root, kRowHeight);
    Icon({line, "Icon"}, "bell", 24, kAccent);
    row.label = Grow(Value({line, "Label"}, kBody));
}

/// The messages of the session, newest last, or a word that there are none, below a row of links. Answers the row.
HorizontalLayout& BuildMessages(const Component& parent, UIPause& pause) {
    Image& card = Grow(Panel({parent, "Messages"}));
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    HorizontalLayout& links = Row({column, "Links"}, kM);
    Label({column, "Heading"}, "LATEST_MESSAGES", kOverline, kMutedInk);
    ScrollView& list = Grow(ScrollList({column, "List"}, kS));
    pause.scrollView = list;
    pause.notificationsContainer = list.content->object();
    // No rows are made here. The panel gets this template and the container to put them in.
    pause.notificationItemPrefab = Template("NotificationRow", BuildNotificationRow);
    // Covers the list instead of joining its content, so it takes no place among the rows.
    pause.emptyNotificationsList = Label(Cover({list, "Empty"}), "NO_MESSAGES", Centered(kBody), kMutedInk).object();
    return links;
}

/// The settings open in place of the pause panel, on its canvas, and lead back to it.
void AddSettingsButton(const Component& column, UIPause& pause) {
    Object& shown = pause.object();
    // The settings become a sibling of the pause page, which therefore needs a parent. As a child
    // they would vanish when OpenFrom hides the page.
    Object& canvas = *shown.parent();
    // The language page is built first, since the settings need a reference to it. The last
    // argument adds the button to replay the tutorial.
    Object& settings = BuildSettings(canvas, BuildLanguageSelection(canvas), shown, true).object();
    pause.settingsButton = TextButton({column, "Settings"}, "SETTINGS", Look::Secondary, "settings");
    // Both captures refer to the objects and not to these local names, so the handler works as
    // long as the two pages exist.
    pause.settingsButton->onClick.authored.Add(&pause, [&shown, &settings] { OpenFrom(shown, settings); });
}

void BuildActions(const Component& parent, UIPause& pause) {
    VerticalLayout& column = Column({parent, "Actions"}, kM);
    column.rect().SetWidth(kActionsWidth);
    Image& coins = Panel({column, "Coins"});
    HorizontalLayout& coinRow = Row(coins, kM, Insets::Symmetric(kL, kM));
    coins.rect().FitContent(false, true);
    // The label takes the spare width and so pushes the amount to the right edge.
    Grow(Label({coinRow, "Label"}, "COINS", OneLine(kStrong), kMutedInk));
    pause.coinsValue = CoinAmount({coinRow, "Amount"}, kHeading, kAccent);

    pause.resumeButton = TextButton({column, "Resume"}, "RESUME", Look::Primary, "play");
    UIButton& save = TextButton({column, "Save"}, "SAVE_GAME", Look::Secondary, "content-save");
    // Saving hangs on this component; no click handler is added here.
    save.object().Add<SaveGameButton>();
    AddSettingsButton(column, pause);
    TextButton({column, "SaveAndExit"}, "SAVE_AND_EXIT", Look::Secondary, "exit-to-app")
        .onClick.authored.Add(&pause, &UIPause::SaveGameAndExit);
    pause.quitButton = TextButton({column, "Menu"}, "MENU_WITHOUT_SAVING", Look::Quiet, "home");
    // Added without an object, like Resume on the back button, whereas SaveGameAndExit is called
    // on this panel.
    pause.quitButton->onClick.authored.Add(&UIPause::GoToMenu);
}

} // namespace

PausePanel BuildPausePanel(Object& canvas) {
    const Page page = FullPage({canvas, "Pause"}, "PAUSE", kGlass);
    auto& pause = page.root.Add<UIPause>();
    page.back.onClick.authored.Add(&UIPause::Resume);
    HorizontalLayout& row = Row({page.body, "Row"}, kL);
    row.rect().Fill();
    row.alignment = anchor::kTop;
    HorizontalLayout& links = BuildMessages(row, pause);
    // Sets resumeButton, so it has to run before the focus is given below.
    BuildActions(row, pause);
    page.focus.first = pause.resumeButton.As<Selectable>(); // Keys and the controller start on the way back.
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return {pause, links};
}

} // namespace bw::screens
