/*
 * Picks the screen of the running season once at start and keeps it in front while it is visible;
 * separately, fills a season panel with its message and remaining time whenever that panel is
 * enabled.
 */
#include "game/ui/settings/season_msg.h"

#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/season_events.h"

#include <cmath>
#include <limits>

namespace bw {

void SeasonMsg::OnStart() {
    const Ref<SeasonEvents> events = SeasonEvents::GetInstance();
    if (!events) return;
    const std::optional<std::string> season = events->GetSeasonID();
    if (!season) return;
    for (const SeasonScreen& screen : screens) {
        // An entry without a panel is passed over, so a later one with the same id can still
        // serve; the first usable match ends the search.
        if (screen.id != *season || !screen.panel) continue;
        screen.panel->SetActive(true);
        currentActive = screen.panel;
        return;
    }
}

void SeasonMsg::OnFrame() {
    // Other screens open over it while it is up; it stays the last, so it is drawn on top.
    if (currentActive && currentActive->activeInHierarchy()) object().SetSiblingIndex(std::numeric_limits<int>::max());
}

std::string SeasonPanel::Duration(double seconds) {
    // Negative time counts as 0 and part minutes are dropped: 93784 seconds give 1563 minutes, so
    // 1 day, 2 hours and 3 minutes.
    const long long minutes = std::llround(std::floor(std::max(seconds, 0.0) / 60));
    return Fill(Localization::Translate("SEASON_TIME_LEFT"), minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

void SeasonPanel::OnEnable() {
    const Ref<SeasonEvents> events = SeasonEvents::GetInstance();
    if (!events || !msgContainer) return;
    if (const std::optional<std::string> message = events->GetSeasonMsg()) msgContainer->SetText(*message);
    if (timeLeft) timeLeft->SetText(Duration(events->GetTimeTillDate()));
}

} // namespace bw
