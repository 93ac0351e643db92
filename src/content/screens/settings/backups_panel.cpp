/*
 * Builds the page of backups and the template for one restore point. Rows are not made here: the
 * panel component gets the template, the container and the label for an empty list. The page keeps
 * a reference to the company list, from which it is opened, and its back button goes through the
 * panel's Close. It is returned hidden.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/menus/dialog.h"
#include "content/screens/settings/settings_screens.h"
#include "game/ui/profiles/ui_restore_profile.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kListWidth = 760;
constexpr float kRowHeight = 72;

void BuildRestorePointRow(Object& root) {
    // The whole row is one button, built on the template's root; the line of texts lies over it.
    UIButton& button = BlankButton(root, Look::Secondary);
    button.rect().SetHeight(kRowHeight);
    auto& row = root.Add<RestorePointItem>();
    // A template for the confirming button, not a button of this row.
    row.confirmButton = DialogYesButton();
    HorizontalLayout& line = Row(Cover({button, "Line"}), kM, Insets::Symmetric(kM, kS));
    line.alignment = anchor::kLeft;
    Icon({line, "Icon"}, "history", kIconSize, kMutedInk);
    Label({line, "SaveLabel"}, "BACKUP_SAVE", OneLine(kCaption), kMutedInk);
    row.saveNumber = Value({line, "SaveNumber"}, OneLine(kStrong));
    // Takes the spare width, so that the coins end at the right edge in each row.
    row.saveDate = Grow(Value({line, "SaveDate"}, OneLine(kBody), kMutedInk));
    row.coinsValue = CoinAmount({line, "Coins"}, OneLine(kStrong), kAccent);
}

} // namespace

UIRestoreProfile& BuildRestorePanel(Object& canvas, Object& profiles) {
    const Page page = FullPage({canvas, "Backups"}, "BACKUPS", kGlass);
    auto& panel = page.root.Add<UIRestoreProfile>();
    panel.profiles = profiles;
    page.back.onClick.authored.Add(&panel, &UIRestoreProfile::Close);
    panel.restorePointPrefab = Template("RestorePointRow", BuildRestorePointRow);

    VerticalLayout& column = Column({page.body, "Column"}, kM);
    column.rect().Span(anchor::kBottom, anchor::kTop).SetWidth(kListWidth);
    Label({column, "Hint"}, "BACKUPS_HINT", kBody, kMutedInk);
    ScrollView& list = Grow(ScrollList({column, "List"}, kS));
    panel.scrollRect = list;
    panel.restorePointsContainer = list.content->object();
    // Laid over the list and not into its content, so it is never counted among the rows.
    panel.noSavesLabel = Label(Cover({list, "Empty"}), "NO_BACKUPS", Centered(kBody), kMutedInk).object();
    page.root.SetActive(false);
    return panel;
}

} // namespace bw::screens
