/*
 * Builds the rating prompt as one canvas with a `Rate` on its root and three popups beneath:
 * stars, a text form and the way to the store. Each builder makes its frame, adds the popup's
 * component to it, ties the buttons to that component's methods and stores it in `Rate`, which
 * thereby reaches all three. What happens between the popups is left to those components. The
 * popups are built active and switched off together at the end.
 */
#include "content/services/rate_prompt.h"

#include "content/screens/kit/frames.h"
#include "content/services/service_settings.h"
#include "engine/scene/scene.h"
#include "game/services/rating/rate.h"
#include "game/services/rating/rate_popups.h"

#include <fmt/format.h>

namespace bw::services {
namespace {

using namespace screens;

// Below the local services' dialogs, which use 60.
constexpr int kSortOrder = 40; ///< Over the HUD and its panels.
constexpr int kStars = 5;
constexpr float kStarSize = 56; ///< Pixels.

/// A popup's frame, with its title; hidden until the prompt opens it.
Dialog Popup(Object& root, std::string name, std::string titleTerm) {
    Dialog dialog = DialogFrame({root, std::move(name)});
    Label({dialog.card, "Title"}, std::move(titleTerm), theme::kHeading);
    return dialog;
}

// Ties a button to a method of the popup it belongs to. `term` is both the caption and the
// object's name, so a term can appear only once in a row if `Find` is to tell the buttons apart.
template <class Popup, class Method>
UIButton& Action(HorizontalLayout& row, std::string term, Look look, Popup& popup, Method method) {
    UIButton& button = Grow(TextButton({row, term}, term, look));
    button.onClick.authored.Add(&popup, method);
    return button;
}

void BuildStars(Object& root, Rate& rate) {
    Dialog dialog = Popup(root, "RatePopup", "RATE_QUESTION");
    auto& popup = dialog.root.Add<RatePopup>();
    UIButton& close = IconButton({dialog.card, "Close"}, "close", Look::Quiet);
    // Taken out of the card's column, or the layout would place it as a row of its own instead of
    // in the corner.
    Floating(close).rect().Pin(anchor::kTopRight, {-theme::kS, -theme::kS}, {theme::kTouchSize, theme::kTouchSize});
    close.onClick.authored.Add(&popup, &RatePopup::Hide);
    HorizontalLayout& row = Row({dialog.card, "Stars"}, theme::kS);
    for (int count = 1; count <= kStars; ++count) {
        // The names run from "Star_1" to "Star_5". The element is given only its popup, so a
        // star's number is found in its name and in its place in `popup.stars`.
        UIButton& star = IconButton({row, fmt::format("Star_{}", count)}, "star-outline", Look::Quiet, kStarSize);
        auto& element = star.object().Add<StarElement>();
        element.ratePopup = popup;
        star.onClick.authored.Add(&element, &StarElement::SendRate);
        // `Show` hides each overlay, and so the buttons themselves stay.
        Image& lit = Icon({star, "Lit"}, "star", kStarSize * 0.7f, theme::kAccent);
        // Floating again, so that the filled star lies centred over the outline.
        Floating(lit).rect().Pin(anchor::kCenter, {}, {kStarSize, kStarSize});
        // The order matters: "Star_1" is at index 0 and "Star_5" at index 4.
        popup.stars.push_back(lit.object());
    }
    HorizontalLayout& buttons = Row({dialog.card, "Buttons"});
    Action(buttons, "RATE_SEND", Look::Primary, popup, &RatePopup::SendRate);
    // The whole row is handed over, so the popup can treat it as one object.
    popup.buttons = buttons.object();
    rate.ratePopup = popup;
}

void BuildForm(Object& root, Rate& rate) {
    Dialog dialog = Popup(root, "FormPopup", "RATE_FORM_QUESTION");
    auto& form = dialog.root.Add<FormPopup>();
    // The form keeps the field itself, so `Send` has access to what was typed.
    form.input = TextField({dialog.card, "Review"}, "RATE_FORM_PLACEHOLDER");
    HorizontalLayout& buttons = Row({dialog.card, "Buttons"});
    Action(buttons, "RATE_LATER", Look::Quiet, form, &FormPopup::Later);
    Action(buttons, "RATE_SEND", Look::Primary, form, &FormPopup::Send);
    rate.formPopup = form;
}

void BuildStore(Object& root, Rate& rate) {
    Dialog dialog = Popup(root, "StorePopup", "RATE_STORE_QUESTION");
    auto& store = dialog.root.Add<ItunesRatePopup>();
    HorizontalLayout& buttons = Row({dialog.card, "Buttons"});
    Action(buttons, "RATE_LATER", Look::Quiet, store, &ItunesRatePopup::Later);
    Action(buttons, "RATE_NOW", Look::Primary, store, &ItunesRatePopup::GoToRate);
    rate.itunesRatePopup = store;
}

} // namespace

void BuildRatePrompt(Scene& scene) {
    Object& root = scene.Root("Rate");
    AddCanvas(root, kSortOrder);
    auto& rate = root.Add<Rate>();
    const ServiceSettings& settings = Settings();
    rate.statisticsUrl = settings.statisticsUrl;
    rate.androidAppId = settings.appId;
    rate.androidRateUrl = settings.ratingPage;
    BuildStars(root, rate);
    BuildForm(root, rate);
    BuildStore(root, rate);
    // These names have to match those given in the three builders, since the result of `Find` is
    // used directly. The root is left out of the list because `Rate` sits on it.
    for (const char* popup : {"RatePopup", "FormPopup", "StorePopup"}) root.Find(popup)->SetActive(false);
}

} // namespace bw::services
