/*
 * Builds the page that lists the companies, and the templates for its rows. No row is made here:
 * the panel component gets the two templates and the container, and each row carries a UIProfile
 * with references to its own widgets. The pages for a new company and for the language are passed
 * in, so they must be built before this one. The page is returned hidden.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/menus/dialog.h"
#include "content/screens/menus/profile_screens.h"
#include "game/session/level/load_scene.h"
#include "game/session/scene_names.h"
#include "game/ui/frame/modal_window_ui.h"
#include "game/ui/profiles/ui_language_selection.h"
#include "game/ui/profiles/ui_new_profile.h"
#include "game/ui/profiles/ui_profile.h"
#include "game/ui/profiles/ui_profiles.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kListWidth = 760;
constexpr float kRowHeight = 96;
constexpr float kAvatarSide = 64;

/// Deleting cannot be undone, so the delete control asks first.
void AskBeforeDeleting(Object& control, UIProfile& row) {
    auto& ask = control.Add<ModalWindowUI>();
    ask.headerText = "DELETE_COMPANY_QUESTION";
    ask.descriptionText = "DELETE_COMPANY_DESCRIPTION";
    // This answer carries no event, so choosing it leaves the company alone.
    ModalWindowUI::ButtonData keep{.buttonID = "keep", .buttonPrefab = DialogNoButton(), .buttonLabel = "CANCEL"};
    ModalWindowUI::ButtonData remove{.buttonID = "delete", .buttonPrefab = DialogDangerButton(), .buttonLabel = "DELETE"};
    // The deletion hangs on the answer and not on the click that opens the question. It is added
    // before the list below copies the entry.
    remove.buttonEvents.authored.Add(&row, &UIProfile::DeleteProfile);
    ask.buttons = {keep, remove};
}

void BuildDetails(VerticalLayout& text, UIProfile& row) {
    row.profileName = Value({text, "Name"}, Verbatim(kHeading));
    HorizontalLayout& details = Row({text, "Details"}, kM);
    // The details and the notice of damage are both built in each row, and the row holds the
    // object of each, so either can be switched as a whole.
    row.saveDetails = details.object();
    row.saveDate = Value({details, "SaveDate"}, OneLine(kCaption), kMutedInk);
    row.coins = CoinAmount({details, "Coins"}, OneLine(kStrong), kAccent);
    HorizontalLayout& damaged = Row({text, "Damaged"}, kS);
    Icon({damaged, "Icon"}, "alert-circle", 20, kBad);
    Grow(Label({damaged, "Label"}, "DAMAGED_COMPANY", OneLine(kCaption), kBad));
    row.damagedNotice = damaged.object();
}

void BuildProfileRow(Object& root) {
    // The template builds on a root that already exists, so the row sets its height there and lays
    // the background and the line over it.
    Slot slot(root);
    slot.rect().SetHeight(kRowHeight);
    auto& row = root.Add<UIProfile>();
    // Built before the line, so that it is drawn behind the text and buttons.
    Panel(Cover({root, "Background"}), kCard);
    HorizontalLayout& line = Row(Cover({root, "Line"}), kM, Insets::Symmetric(kM, kS));
    // A template knows no company yet, so the picture starts without a sprite.
    row.avatar = Picture({line, "Avatar"}, nullptr, {kAvatarSide, kAvatarSide});
    // Takes the width left by the avatar and the buttons, which keeps the buttons at the right
    // edge.
    VerticalLayout& text = Grow(Column({line, "Text"}, kXs));
    BuildDetails(text, row);

    UIButton& play = TextButton({line, "Play"}, "PLAY", Look::Secondary, "play");
    auto& enter = play.object().Add<LoadScene>();
    enter.sceneName = std::string(SceneNames::kPreGame);
    // In this order: the row's company is set first, then the scene is loaded, so that the scene
    // starts with the company chosen.
    play.onClick.authored.Add(&row, &UIProfile::SetProfile);
    play.onClick.authored.Add(&enter, &LoadScene::Load);
    row.enterControl = play;

    IconButton({line, "Backups"}, "history", Look::Quiet).onClick.authored.Add(&row, &UIProfile::PrintBackupProfile);
    UIButton& cloud = IconButton({line, "Cloud"}, "cloud-upload", Look::Quiet);
    cloud.onClick.authored.Add(&row, &UIProfile::ShowCloudPopup);
    // The row holds the cloud button as an object, and the play button as a control.
    row.cloudButton = cloud.object();

    UIButton& remove = IconButton({line, "Delete"}, "delete", Look::Quiet);
    // The control needs the reference to its row, as it sits on a child object of it.
    remove.object().Add<UIDeleteProfile>().profile = row;
    AskBeforeDeleting(remove.object(), row);
}

void BuildNewProfileRow(Object& root) {
    // The button is built on the root itself, so NewProfileButton below shares its object.
    UIButton& button = TextButton(root, "NEW_COMPANY", Look::Primary, "plus");
    // Three quarters of a company's row: 96 gives 72.
    button.rect().SetHeight(kRowHeight * 0.75f);
    root.Add<NewProfileButton>();
}

} // namespace

UIProfiles& BuildProfileList(Object& canvas, UINewProfile& newProfile, UILanguageSelection& language) {
    const Page page = FullPage({canvas, "Profiles"}, "COMPANIES", kGlass);
    page.back.object().SetActive(false); // The first screen has nothing to go back to.
    auto& panel = page.root.Add<UIProfiles>();
    panel.profilePrefab = Template("ProfileRow", BuildProfileRow);
    panel.newProfilePrefab = Template("NewProfileRow", BuildNewProfileRow);
    panel.newProfilePanel = newProfile;
    panel.languagePanel = language;

    VerticalLayout& column = Column({page.body, "Column"}, kM);
    // Stretches from the bottom of the page to its top at a fixed width, which gives the list a
    // height to grow into.
    column.rect().Span(anchor::kBottom, anchor::kTop).SetWidth(kListWidth);
    Label({column, "Hint"}, "CHOOSE_COMPANY_HINT", kBody, kMutedInk);
    ScrollView& list = Grow(ScrollList({column, "List"}, kM));
    // Rows belong in the content of the scroll view and not in the view itself, or they would not
    // scroll.
    panel.profilesList = list.content->object();
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return panel;
}

} // namespace bw::screens
