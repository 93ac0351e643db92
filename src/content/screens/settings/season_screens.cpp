/*
 * Builds one hidden dialog for each season under a common slot and lists them, each with its id,
 * in a SeasonMsg on that slot. The component finds a dialog there by reference, and each dialog
 * closes itself.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/settings/settings_screens.h"
#include "game/ui/settings/season_msg.h"

namespace bw::screens {
namespace {

using namespace theme;

struct SeasonLook {
    // Views, not copies: they have to point at text that outlives the look, as the literals below
    // do.
    std::string_view id, icon;
    std::string title;
};

/// The announcement of one season: what it pays, and how long it lasts.
Object& SeasonScreen(Object& parent, const SeasonLook& look) {
    const Dialog dialog = DialogFrame({parent, std::string(look.id)});
    auto& panel = dialog.root.Add<SeasonPanel>();
    Icon({dialog.card, "Icon"}, look.icon, 64, kAccent);
    Label({dialog.card, "Title"}, look.title, Centered(kTitle));
    panel.msgContainer = Value({dialog.card, "Message"}, Centered(kBody));
    panel.timeLeft = Value({dialog.card, "TimeLeft"}, Centered(kCaption), kMutedInk);
    UIButton& ok = TextButton({dialog.card, "Ok"}, "OK", Look::Primary);
    // The one button also answers the action "Back", so the dialog can be left by key.
    Shortcut(ok, "Back");
    Object& root = dialog.root;
    // Captures the object, since the dialog struct is a local that ends with this function.
    ok.onClick.authored.Add(&panel, [&root] { root.SetActive(false); });
    dialog.root.SetActive(false);
    return dialog.root;
}

} // namespace

void BuildSeasonScreens(Slot slot) {
    Cover(slot);
    auto& message = slot.object().Add<SeasonMsg>();
    // A new season needs an entry here. Its id serves twice, as the name of the object and as the
    // key kept beside it.
    for (const SeasonLook& look : {SeasonLook{"WINTER", "weather-snowy", "SEASON_WINTER_TITLE"},
                                   SeasonLook{"SUMMER", "white-balance-sunny", "SEASON_SUMMER_TITLE"}})
        message.screens.push_back({std::string(look.id), SeasonScreen(slot.object(), look)});
}

} // namespace bw::screens
