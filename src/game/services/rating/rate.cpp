#include "game/services/rating/rate.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "game/services/rating/rate_popups.h"

#include <limits>

namespace bw {
namespace {

constexpr std::string_view kWinCountKey = "game_win_count";
constexpr std::string_view kRateLaterKey = "rate_later";
constexpr std::string_view kReviewPath = "/reviews/save/";
constexpr int kStarsForStore = 3;               ///< From this many stars on, the player is sent to the store.
constexpr int kPromptAtCount = 2;               ///< Finished buildings.
constexpr int kAskAgainEvery = 5;               ///< Finished buildings, for a player who chose to rate later.
constexpr std::size_t kLoggedReplyLength = 200; ///< Characters.

bool StoredRateLater() { return Preferences::HasKey(kRateLaterKey) && Preferences::GetInt(kRateLaterKey) != 0; }

void LogReply(const Http::Response& response) {
    Log::Info("Rate sent");
    if (!response.error.empty()) Log::Warning("The rating was not received: {}", response.error);
    else Log::Info("{}", response.body.substr(0, kLoggedReplyLength));
}

} // namespace

Ref<Rate> Rate::Instance() { return FindCached<Rate>("Rate"); }

void Rate::OnCreate() { rateLater = StoredRateLater(); }

void Rate::checkRate() {
    int count = 1;
    if (Preferences::HasKey(kWinCountKey)) count = Preferences::GetInt(kWinCountKey) + 1;
    Preferences::SetInt(kWinCountKey, count);
    gameWinCount = count;
    if (count == kPromptAtCount && ratePopup) {
        ratePopup->Show();
        BringToFront();
    }
    if (rateLater && (gameWinCount + 1) % kAskAgainEvery == 0 && itunesRatePopup) {
        itunesRatePopup->Show(false);
        BringToFront();
    }
}

void Rate::init() {
    currentRate = 0;
    HidePopups();
    rateLater = StoredRateLater();
    if (ratePopup) ratePopup->Show();
}

void Rate::SetRate(int rate) {
    if (ratePopup) ratePopup->Hide();
    currentRate = rate;
    if (rate >= kStarsForStore) {
        if (itunesRatePopup) itunesRatePopup->Show(true);
    } else if (formPopup) {
        formPopup->Show();
    }
}

void Rate::RateLater() {
    SetRateLater(true);
    HidePopups();
}

void Rate::DontRateLater() {
    SetRateLater(false);
    if (formPopup) formPopup->Hide();
}

void Rate::GoToRate() {
    if (itunesRatePopup) itunesRatePopup->Hide();
    SetRateLater(false);
    Device::OpenUrl(androidRateUrl);
}

void Rate::SendForm(const std::string& text) {
    if (formPopup) formPopup->Hide();
    if (statisticsUrl.empty()) {
        Log::Info("No address is set for ratings, so the rating stays on this device");
        return;
    }
    std::string address = statisticsUrl;
    while (address.ends_with('/')) address.pop_back();
    Http::Get(Http::WithQuery(
                  address + std::string(kReviewPath),
                  {{"rate", std::to_string(currentRate)}, {"review", text}, {"app_id", std::to_string(androidAppId)}}),
              &LogReply);
}

void Rate::SetRateLater(bool later) {
    rateLater = later;
    Preferences::SetInt(kRateLaterKey, later ? 1 : 0);
}

void Rate::HidePopups() {
    if (ratePopup) ratePopup->Hide();
    if (formPopup) formPopup->Hide();
    if (itunesRatePopup) itunesRatePopup->Hide();
}

void Rate::BringToFront() { object().SetSiblingIndex(std::numeric_limits<int>::max()); }

} // namespace bw
