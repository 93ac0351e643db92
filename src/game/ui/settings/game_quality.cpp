#include "game/ui/settings/game_quality.h"

#include "engine/core/per_app.h"
#include "engine/widgets/controls/toggle.h"
#include "game/session/game_settings.h"

namespace bw {
namespace {

/// Orders the choices of all quality toggles, so that the last one worked is the one that stays.
struct QualityTickets {
    int issued = 0;
    int applied = 0;
};

} // namespace

void GameQuality::OnCreate() {
    toggle = Get<Toggle>();
    if (toggle) toggle->onClick.Add(this, &GameQuality::Released);
}

void GameQuality::OnEnable() {
    if (toggle) toggle->SetOnSilently(int(quality) == GameSettings::Instance().GetGraphicsQuality());
}

void GameQuality::Released() {
    pendingTicket = ++PerApp<QualityTickets>().issued;
    StartRoutine(ApplyLater(pendingTicket));
}

Routine GameQuality::ApplyLater(int ticket) {
    co_await RealSeconds(kApplyDelay);
    Apply(ticket);
}

void GameQuality::OnDisable() {
    // The routine ends with the panel, and the toggle already shows the choice: keep it.
    if (pendingTicket != 0) Apply(pendingTicket);
}

void GameQuality::Apply(int ticket) {
    QualityTickets& tickets = PerApp<QualityTickets>();
    if (ticket == pendingTicket) pendingTicket = 0;
    // A later choice on another toggle, applied first as its panel closed, stands.
    if (ticket < tickets.applied) return;
    tickets.applied = ticket;
    GameSettings::Instance().SetGraphicsQuality(int(quality));
}

} // namespace bw
