/*
 * Builds the dialog that saves a company to the cloud or loads one from it, and the overlay that
 * reports on a transfer. The dialog's buttons call UIProfiles directly, while CloudPopup holds the
 * overlay, its text and its close button. Both the dialog and the overlay start hidden.
 */
#include "game/ui/profiles/cloud_popup.h"
#include "content/screens/kit/frames.h"
#include "content/screens/settings/settings_screens.h"
#include "game/ui/profiles/ui_profiles.h"

namespace bw::screens {
namespace {

using namespace theme;

/// Covers the card while a transfer runs and says how it ended.
void BuildOverlay(const Dialog& dialog, CloudPopup& popup) {
    // A child of the dialog's root and not of its card, so it stays out of the card's layout.
    Image& overlay = Panel(Cover({dialog.root, "Overlay"}), kScrim, 0);
    VerticalLayout& column = Column({overlay, "Column"}, kM, Insets::All(kL));
    column.rect().Pin(anchor::kCenter, {}, {480, 0}).FitContent(false, true);
    // Built before the icon, the text and the buttons, so it is drawn behind them. It covers the
    // column and so follows its height.
    Image& card = Panel(Cover({column, "Background"}));
    Floating(card);
    Icon({column, "Icon"}, "cloud-sync", 48, kAccent);
    popup.overlayText = Value({column, "Text"}, Centered(kHeading));
    UIButton& close = TextButton({column, "Close"}, "OK", Look::Primary);
    close.onClick.authored.Add(&popup, &CloudPopup::HideOverlay);
    // Held on its own, so that it can be shown or hidden apart from the Back button below.
    popup.overlayClose = close.object();
    // A service may never answer, so the way out stays open while the popup waits.
    TextButton({column, "Back"}, "BACK", Look::Quiet, "arrow-left").onClick.authored.Add(&popup, &CloudPopup::Back);
    popup.overlay = overlay.object().Hidden();
}

} // namespace

CloudPopup& BuildCloudPopup(Object& canvas, Object& profiles) {
    const Dialog dialog = DialogFrame({canvas, "Cloud"});
    auto& popup = dialog.root.Add<CloudPopup>();
    popup.profiles = profiles;
    Label({dialog.card, "Title"}, "CLOUD_TITLE", kTitle);
    Label({dialog.card, "Hint"}, "CLOUD_HINT", kBody, kMutedInk);
    UIButton& save = TextButton({dialog.card, "Save"}, "SAVE_TO_CLOUD", Look::Primary, "cloud-upload");
    // Added without an object, like the load below: neither handler is told by the popup which
    // company is meant.
    save.onClick.authored.Add(&UIProfiles::SaveTocloud);
    popup.saveButton = save.object();
    TextButton({dialog.card, "Load"}, "LOAD_FROM_CLOUD", Look::Secondary, "cloud-download")
        .onClick.authored.Add(&UIProfiles::LoadFromCloud);
    UIButton& back = TextButton({dialog.card, "Back"}, "BACK", Look::Quiet, "arrow-left");
    Shortcut(back, "Back");
    back.onClick.authored.Add(&popup, &CloudPopup::Back);
    // Comes after the card is filled, so that the overlay lies over all of it.
    BuildOverlay(dialog, popup);
    dialog.root.SetActive(false);
    return popup;
}

} // namespace bw::screens
