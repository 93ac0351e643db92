/*
 * Shows the player's coins and the pop-up for a refused purchase. Both components listen to the
 * static events of QLPaymentSystem from OnEnable on.
 */
#include "game/construction/economy/coin_display.h"

#include "engine/widgets/graphics/text.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/session/game_controller.h"

#include <limits>

namespace bw {

void CoinPopup::Show() {
    popup->SetActive(true);
    object().SetSiblingIndex(std::numeric_limits<int>::max());
}

void CoinPopup::Close() {
    popup->SetActive(false);
    object().SetSiblingIndex(0);
}

void CoinPopup::OnEnable() { ListenWhileEnabled(QLPaymentSystem::OnCoinFailed, this, &CoinPopup::Show); }

void CoinsValue::CoinUpdate() {
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentProfile)
        coinValue->SetText(std::to_string(session->currentProfile->profileData.coins));
}

void CoinsValue::OnEnable() {
    // Must come before the first CoinUpdate, which writes through it.
    coinValue = Get<Text>();
    ListenWhileEnabled(QLPaymentSystem::OnCoinChange, this, &CoinsValue::CoinUpdate);
    // The event tells of changes only, so the present balance is fetched once here.
    CoinUpdate();
}

} // namespace bw
