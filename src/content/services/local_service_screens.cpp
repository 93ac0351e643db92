/*
 * Shows the local game services' two dialogs, each on its own canvas with a scrolling list and a
 * row of buttons below. `ChooseSlot` ties every button to an `Answer`, which destroys the dialog
 * and then posts the status and slot name to the caller. `ShowLeaderboard` has nothing to report,
 * so its button only closes. Both return at once, while the dialog waits for a tap.
 */
#include "content/services/local_service_screens.h"

#include "content/screens/kit/frames.h"
#include "engine/core/main_thread.h"
#include "engine/platform/device.h"
#include "engine/platform/localization.h"

#include <fmt/format.h>

namespace bw::services {
namespace {

using namespace screens;
using Status = GameServicesProvider::Status;

constexpr int kSortOrder = 60;     ///< Over every other screen.
constexpr float kListHeight = 320; ///< Pixels.

/// A dialog on a canvas of its own, which outlives scene changes until it is answered.
Dialog OpenDialog(std::string name, std::string_view title) {
    Object& root = Object::Create(std::move(name));
    root.KeepAcrossScenes();
    AddCanvas(root, kSortOrder);
    Dialog dialog = DialogFrame({root, "Dialog"});
    Value({dialog.card, "Title"}, theme::kHeading, theme::kInk, std::string(title));
    return dialog;
}

// For texts made at run time: the button is built with an empty term and its "Label" child is
// filled here.
void SetLabel(UIButton& button, std::string text) { button.object().Find("Label")->Get<UIText>()->SetText(text); }

/// Closes the chooser and answers, once: the reply comes a tick later, as a service's would.
std::function<void()> Answer(Object& dialogRoot, Reply<Status, std::string> chosen, Status status, std::string slot) {
    // Everything is captured by value, because `ChooseSlot` has long returned when the tap comes.
    // The `Ref` points to the topmost object, so the canvas goes along with the frame. Once it is
    // destroyed, a second tap on any button finds the `Ref` empty and sends no second reply.
    return [dialog = Ref<Object>(dialogRoot.root()), chosen, status, slot] {
        if (!dialog) return;
        dialog->Destroy();
        MainThread::Post([chosen, status, slot] { chosen(status, slot); });
    };
}

ScrollView& List(const Dialog& dialog) {
    ScrollView& list = ScrollList({dialog.card, "List"});
    list.rect().SetSize({0, kListHeight});
    return list;
}

} // namespace

void LocalServiceScreens::ChooseSlot(const GameServicesProvider::ChooserOptions& options, std::vector<Slot> slots,
                                     Reply<Status, std::string> chosen) {
    Dialog dialog = OpenDialog("SavedGames", options.title);
    ScrollView& list = List(dialog);
    if (options.offerNew) {
        UIButton& fresh = TextButton({*list.content, "New"}, "SAVED_GAMES_NEW", Look::Primary, "plus");
        // Success with an empty slot name is how the caller learns that a new save was chosen.
        fresh.onClick.authored.Add(Answer(dialog.root, chosen, Status::Success, {}));
    }
    // With the "New" button present the list is not empty, so the note is left out.
    if (slots.empty() && !options.offerNew) Label({*list.content, "None"}, "SAVED_GAMES_NONE");
    // A limit of 0 or less means no limit. With 5 slots, a limit of 3 shows the first 3 in the
    // given order; with 2 slots it shows both.
    const int shown = options.maxSlots > 0 ? std::min(options.maxSlots, Count(slots)) : Count(slots);
    for (int i = 0; i < shown; ++i) {
        // The slot's name stays out of the caption: it names the row's object and is what the
        // answer returns.
        UIButton& row = TextButton({*list.content, slots[i].name}, {}, Look::Secondary, "content-save");
        SetLabel(row, fmt::format("{}  ·  {}", slots[i].description, LocalDateText(slots[i].savedAt)));
        row.onClick.authored.Add(Answer(dialog.root, chosen, Status::Success, slots[i].name));
    }
    HorizontalLayout& buttons = Row({dialog.card, "Buttons"});
    // Cancelling also replies, so the caller is not left waiting.
    Grow(TextButton({buttons, "Cancel"}, "CANCEL", Look::Quiet))
        .onClick.authored.Add(Answer(dialog.root, chosen, Status::UserClosedUI, {}));
}

void LocalServiceScreens::ShowLeaderboard(std::vector<Score> scores) {
    Dialog dialog = OpenDialog("Leaderboard", {});
    // `OpenDialog` shows its title untranslated, so it is opened with none and the translated one
    // is set here.
    dialog.card.object().Find("Title")->Get<UIText>()->SetText(Localization::Translate("LEADERBOARD"));
    ScrollView& list = List(dialog);
    if (scores.empty()) Label({*list.content, "None"}, "LEADERBOARD_NONE");
    for (const Score& score : scores) {
        HorizontalLayout& row = Row({*list.content, score.leaderboard});
        Grow(Value({row, "Name"}, theme::kBody, theme::kInk, score.leaderboard));
        Value({row, "Value"}, theme::kStrong, theme::kInk, std::to_string(score.value));
    }
    HorizontalLayout& buttons = Row({dialog.card, "Buttons"});
    Grow(TextButton({buttons, "Close"}, "CLOSE", Look::Primary))
        .onClick.authored.Add([root = Ref<Object>(dialog.root.root())] {
            // The `Ref` is empty if the dialog has already gone, and the tap then does nothing.
            if (root) root->Destroy();
        });
}

} // namespace bw::services
