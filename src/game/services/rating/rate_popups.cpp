#include "game/services/rating/rate_popups.h"

#include "engine/widgets/controls/input_field.h"
#include "game/services/rating/rate.h"

#include <charconv>

namespace bw {

void RatePopup::Show() {
    object().SetActive(true);
    init();
}

void RatePopup::Hide() { object().SetActive(false); }

void RatePopup::init() {
    currentRate = 0;
    if (buttons) buttons->SetActive(false);
    for (const Ref<Object> star : stars)
        if (star) star->SetActive(false);
}

void RatePopup::SelectRate(int rate) {
    currentRate = rate;
    for (int i = 0; i < Count(stars); ++i)
        if (stars[i]) stars[i]->SetActive(i + 1 <= rate);
    if (buttons) buttons->SetActive(true);
}

void RatePopup::SendRate() {
    if (const Ref<Rate> rate = Rate::Instance()) rate->SetRate(currentRate);
}

void StarElement::SendRate() {
    const std::string& name = object().name;
    const std::size_t underscore = name.find('_');
    int count = 0;
    if (underscore == std::string::npos ||
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), count).ec != std::errc{})
        return;
    if (ratePopup) ratePopup->SelectRate(count);
}

void FormPopup::Send() {
    if (const Ref<Rate> rate = Rate::Instance()) rate->SendForm(input ? input->text() : std::string());
}

void FormPopup::Later() {
    if (const Ref<Rate> rate = Rate::Instance()) rate->DontRateLater();
}

void ItunesRatePopup::Later() {
    if (const Ref<Rate> rate = Rate::Instance()) rate->RateLater();
}

void ItunesRatePopup::GoToRate() {
    if (const Ref<Rate> rate = Rate::Instance()) rate->GoToRate();
}

} // namespace bw
