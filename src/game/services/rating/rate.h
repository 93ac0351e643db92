#pragma once

#include "engine/scene/component.h"

namespace bw {

class FormPopup;
class ItunesRatePopup;
class RatePopup;

/// Asks for a rating after the second finished building. A good one leads to the store, a poor one to a form.
class Rate : public Component {
public:
    static Ref<Rate> Instance();

    std::string statisticsUrl; ///< Scheme and host to which the form is sent. With none, nothing is sent.
    int androidAppId = 0;      ///< The game's id there.
    std::string androidRateUrl;
    Ref<RatePopup> ratePopup;
    Ref<FormPopup> formPopup;
    Ref<ItunesRatePopup> itunesRatePopup;

    /// Counts a finished building.
    void checkRate();
    /// Starts over with the stars.
    void init();
    void SetRate(int rate);
    void RateLater();
    void DontRateLater();
    void GoToRate();
    void SendForm(const std::string& text);
    bool ShowRateAgain() const { return rateLater; }

private:
    void OnCreate() override;
    void SetRateLater(bool later);
    void HidePopups();
    void BringToFront();

    int gameWinCount = 0; ///< Finished buildings on this device, as last stored.
    bool rateLater = false;
    int currentRate = 0;
};

} // namespace bw
