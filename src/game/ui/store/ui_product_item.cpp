/*
 * Prices, caps and sells amounts of one product, and offers the company's stacks for delivery or
 * sale. In a sale row the arrows, the typed field, the slider and the two toggles end in
 * `ValidateAmount`, which limits the amount to the coins and redraws the price. `BuyProduct` hands
 * the goods to the payment system; the outcome returns as a message, and `PurchaseSuccessful`
 * books the units on a stack in the profile. From there a delivery goes on to the store's delivery
 * panel, while a pick-up is counted and announced. The stack rows read those same shared records,
 * so a sale must empty the record before the lists are drawn again.
 */
#include "game/ui/store/ui_product_item.h"

#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/catalogue_reading.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/store/store_stock.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/row_parts.h"

#include "game/machines/loose/dragable_product.h"

#include <charconv>
#include <fmt/format.h>
#include <cmath>

namespace bw {
namespace {

using store_stock::SellUnits;
using Location = ProductData::ProductLocation;

constexpr int kBuyPage = 29;       ///< The tutorial's page on buying materials.
constexpr float kSaleLift = 3;     ///< Metres: frees the yard's spot at once.
constexpr std::string_view kBoughtCounter = "bought_products";

// Without a profile the balance counts as 0, so `ValidateAmount` falls back to one sell unit.
int Coins() {
    const Profile* profile = Profile::Current();
    return profile ? profile->profileData.coins : 0;
}

/// What the tracked site still needs of the product, in its units.
int RequiredOnTrackedSite(Ref<Product> product) {
    // With no session, no tracked site or no building on it, the need is 0, which makes
    // `ShowRequiredAmount` hide both its text and the slider.
    const Ref<GameController> session = GameController::Instance();
    const Ref<OnMapArea> site = session ? session->currentSelectedConsruction : nullptr;
    return site && site->building ? site->building->GetProductRequiredAmount(product) : 0;
}

// Reads the whole text or nothing: "12a" and an empty field give no value, and `ValueChanged` then
// keeps the amount it had.
std::optional<int> ParseAmount(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) {
        // Digits beyond what a number holds still mean "as much as possible".
        if (error != std::errc::result_out_of_range) return std::nullopt;
        value = text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // A value that fits `long long` but not `int` stops at the limit: 5000000000 becomes
    // 2147483647.
    return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Takes 64 bits so that callers can pass a price as computed; it is narrowed here, just for the
// text.
void SetPrice(Ref<Button> button, std::int64_t coins) {
    if (!button) return;
    if (const Ref<UIBuyButton> buy = button->Get<UIBuyButton>(); buy && buy->price)
        buy->price->SetText(CatalogueReading::PriceText(SaturateToInt(coins)));
}

} // namespace

// Enabling the row again allows one more view report. The row also listens for purchases made in
// other rows, since they lower the balance that caps its own amount.
void UIProductItem::OnEnable() {
    viewed = false;
    ListenWhileEnabled(Named::StoreProductBought(), this, &UIProductItem::ProductBought);
}

// `BuyProduct` passes this row's object to the payment system; the result is told apart here by
// the message's name.
void UIProductItem::OnMessage(const Message& message) {
    if (message.name == QLPaymentSystem::kPurchaseSuccessful) PurchaseSuccessful();
    else if (message.name == QLPaymentSystem::kPurchaseFailed) PurchaseFailed();
}

void UIProductItem::Build() {
    if (!product || !store) return;
    // Bulk cannot be delivered: it is fetched from the yard that makes it.
    if (deliveryOptions) deliveryOptions->SetActive(!product->uncountable);
    if (deliveryPlace) deliveryPlace->SetActive(product->uncountable);
    if (deliveryPlaceMapName) deliveryPlaceMapName->SetText(store_stock::StoreTitle(store->storeName));
    if (productName) productName->SetText(store_stock::ProductTitle(*product));
    if (productIcon) {
        productIcon->sprite = IconOf(*product);
        productIcon->SetEnabled(productIcon->sprite != nullptr);
    }
    if (units) units->SetText(product->unit);
    // The toggles are set silently because `ToggleChanged` is called once below, after both have
    // their start state.
    if (togglePickup) togglePickup->SetOnSilently(true);
    if (toggleDelivery) toggleDelivery->SetOnSilently(false);
    if (deliveryPlaceName)
        deliveryPlaceName->SetText(Localization::Translate("PICKUP_AT") + " " + store_stock::StoreTitle(store->storeName));
    if (buyButton)
        if (const Ref<UIBuyButton> buy = buyButton->Get<UIBuyButton>()) buy->Build();
    // The slider's range has to be in place before `ToggleChanged`, which ends in `ShowAmount`
    // placing the slider's handle.
    ShowRequiredAmount();
    // Also gives a new row its first amount: it starts at 0, and `ValidateAmount` raises it to one
    // sell unit.
    ToggleChanged();
    ReportView();
}

void UIProductItem::ShowRequiredAmount() {
    const int required = RequiredOnTrackedSite(product);
    if (maxAmount) {
        maxAmount->object().SetActive(required > 0);
        maxAmount->SetText(
            fmt::format("{}: {} {}", Localization::Translate("REQUIRED_AMOUNT"), required, product->unit));
    }
    if (slider) {
        // Without a need there is nothing to slide towards.
        slider->object().SetActive(required > 0);
        // In sell units, rounded up so that the slider reaches the whole need.
        const int sellUnit = std::max(1, product->storeSellUnit);
        slider->wholeNumbers = true;
        // A need of 12 with a sell unit of 5 gives (12 + 4) / 5 = 3 steps, so the slider's end
        // stands for 15.
        const int units = (std::max(required, 0) + sellUnit - 1) / sellUnit;
        slider->SetRange(0, float(units));
    }
}

// `Build` may run more than once while the row stays enabled; the flag keeps that to one report.
void UIProductItem::ReportView() {
    if (viewed) return;
    QLAnalytics::Firebase_LogViewItem(product->inapp_name, product->inapp_name, "construction_product",
                                      product->coinPrice);
    viewed = true;
}

bool UIProductItem::deliveryChosen() const { return toggleDelivery && toggleDelivery->isOn(); }

// Both price parts must be set before `ValidateAmount`, because `PriceOf` reads them. The fixed
// fee counts once per order, the other part once per sell unit.
void UIProductItem::ToggleChanged() {
    if (!product || !store) return;
    const bool delivery = deliveryChosen();
    deliveryPriceValue = delivery ? store->deliveryPrice : 0;
    productPrice = product->coinPrice + (delivery ? product->deliveryPrice : 0);
    ValidateAmount();
}

// `OnFrame` calls this with whatever the held arrow has due, so direction 0 leaves early and
// spares a redraw. Stepping below the smallest amount reaches 0 at most, and `ValidateAmount`
// brings it back to one sell unit.
void UIProductItem::Step(int direction) {
    if (direction == 0 || !product) return;
    const std::int64_t stepped = std::int64_t(amount) + std::int64_t(direction) * product->storeSellUnit;
    amount = int(std::clamp<std::int64_t>(stepped, 0, std::numeric_limits<int>::max()));
    ValidateAmount();
}

void UIProductItem::ValueChanged() {
    if (!product || !amountInput) return;
    if (const std::optional<int> typed = ParseAmount(amountInput->text())) amount = *typed;
    const int sellUnit = std::max(1, product->storeSellUnit);
    // Rounds towards zero to whole sell units: with a sell unit of 5, a typed 17 becomes 15, and
    // -7 becomes -5, which `ValidateAmount` then raises to 5.
    amount -= amount % sellUnit;
    ValidateAmount();
}

void UIProductItem::SliderChanged() {
    if (!product || !slider) return;
    amount = int(std::lround(slider->value())) * std::max(1, product->storeSellUnit);
    ValidateAmount();
}

// With goods at 30, delivery at 10 per sell unit and a fixed fee of 100, five sell units cost 100
// + 5 * 40 = 300 delivered and 5 * 30 = 150 picked up.
std::int64_t UIProductItem::PriceOf(int shownAmount) const {
    if (!product) return 0;
    return std::int64_t(deliveryPriceValue) + std::int64_t(SellUnits(*product, shownAmount)) * productPrice;
}

void UIProductItem::ValidateAmount() {
    if (!product) return;
    const std::int64_t coins = Coins();
    const int sellUnit = std::max(1, product->storeSellUnit);
    // In 64 bits: a typed amount of millions would wrap the price and slip past the cap.
    if (coins < PriceOf(amount)) {
        // The fee comes off first, then whole sell units are bought from the rest: 1000 coins, a
        // fee of 100 and 40 per sell unit allow 900 / 40 = 22, or 110 units when a sell unit is 5.
        // A balance below the fee gives a result that the clamp keeps from going negative, and a
        // price of 0 or less never reaches the division.
        const std::int64_t affordable = productPrice > 0 ? (coins - deliveryPriceValue) / productPrice : 0;
        amount = int(std::clamp<std::int64_t>(affordable * sellUnit, 0, std::numeric_limits<int>::max()));
    }
    // Never less than one sell unit: the coin account refuses what the balance does not cover.
    amount = std::max(amount, sellUnit);
    DisplayPrice();
}

// Set silently, because a change notice from the field or the slider would lead back through
// `ValidateAmount` to this method.
void UIProductItem::ShowAmount() {
    if (amountInput) amountInput->SetTextSilently(std::to_string(amount));
    if (slider && product) slider->SetValueSilently(float(SellUnits(*product, amount)));
}

void UIProductItem::DisplayPrice() {
    if (!product || !store) return;
    SetPrice(buyButton, PriceOf(amount));
    ShowAmount();
    if (deliveryPrice) {
        // Computed from the store and the product rather than from `PriceOf`, so the cost of a
        // delivery stays visible while pick-up is chosen. A fee of 50 and four sell units at 10
        // show 90.
        const std::int64_t delivery =
            std::int64_t(store->deliveryPrice) + std::int64_t(SellUnits(*product, amount)) * product->deliveryPrice;
        deliveryPrice->SetText(CatalogueReading::PriceText(SaturateToInt(delivery)));
    }
}

void UIProductItem::BuyProduct() {
    Profile* profile = Profile::Current();
    if (amount <= 0 || !product || !profile) return;
    TutorialManager::TriggerTutorial(kBuyPage, false, false);
    // Only the goods are paid here; the delivery panel charges for the delivery once it is confirmed.
    QLPaymentSystem::Instance().BuyItem(*product, SellUnits(*product, amount), object(), profile->profileData.coins);
}

// The bought amount goes into the stack and to the listeners of `StoreProductBought` before the
// row resets it to 0; resetting earlier would book and announce nothing.
void UIProductItem::PurchaseSuccessful() {
    Profile* profile = Profile::Current();
    if (!product || !store || !profile) return;
    const std::shared_ptr<ProductData> stack =
        store_stock::FindOrAddStack(*profile, product, Location::STORE, true);
    stack->amount = SaturateToInt(std::int64_t(stack->amount) + amount);
    // If the stack already held units, this store's current fee replaces the one recorded before.
    stack->deliveryPrice = store->deliveryPrice;
    stack->storeName = store->storeName;
    if (deliveryChosen()) {
        // Laid out only if the delivery panel is left unconfirmed: until then it is the yard's stock.
        if (uiStore) uiStore->ShowDeliverPanel(stack);
    } else {
        // The counter is kept per profile and rises by one for each picked-up purchase, however
        // many units it had.
        const std::string counter = profile->profileID + std::string(kBoughtCounter);
        const int bought = Preferences::GetInt(counter) + 1;
        Preferences::SetInt(counter, bought);
        AchievementsManager::CheckAchievement("store_buy", bought);
        EventsManager::ProductBoughtNotification(*product);
        QLNotifications2::Instance().SendNotification(NotificationTypes::MATERIALS_WAS_BOUGHT);
    }
    Named::StoreProductBought.Run(product, amount);
    // The row starts again from the least it offers, one sell unit, rather than showing a purchase of nothing.
    amount = 0;
    ValidateAmount();
}

void UIUserProductItem::Build() {
    if (!productData || !productData->product) return;
    const Product& product = *productData->product;
    if (deliveryButton) deliveryButton->object().SetActive(!product.uncountable);
    if (productName) productName->SetText(store_stock::ProductTitle(product));
    if (productIcon) {
        productIcon->sprite = IconOf(product);
        productIcon->SetEnabled(productIcon->sprite != nullptr);
    }
    if (amount) amount->SetText(std::to_string(productData->amount));
    if (units) units->SetText(product.unit);
    if (deliveryPlaceName) deliveryPlaceName->SetText(productData->storeName);
    if (deliveryButton) {
        if (const Ref<UIBuyButton> buy = deliveryButton->Get<UIBuyButton>()) buy->Build();
        // The recorded fee is used, not the store's present one: a fee of 100 and three sell units
        // at 20 make 160.
        const std::int64_t price = std::int64_t(productData->deliveryPrice) +
                                   std::int64_t(SellUnits(product, productData->amount)) * product.deliveryPrice;
        SetPrice(deliveryButton, price);
        // Handlers are cleared first, so that building the row twice does not make one click order
        // twice.
        deliveryButton->onClick.Clear();
        deliveryButton->onClick.Add(this, &UIUserProductItem::OrderDelivery);
    }
    if (sellButton) {
        if (const Ref<UIBuyButton> buy = sellButton->Get<UIBuyButton>()) buy->Build();
        SetPrice(sellButton, SalePrice());
        sellButton->onClick.Clear();
        sellButton->onClick.Add(this, &UIUserProductItem::SellProduct);
    }
}

int UIUserProductItem::SalePrice() const {
    if (!productData || !productData->product) return 0;
    const Product& product = *productData->product;
    // Multiplied in 64 bits and halved last: three sell units at 25 pay 75 / 2 = 37, where halving
    // the price first would give 36.
    return SaturateToInt(std::int64_t(product.coinPrice) * SellUnits(product, productData->amount) / 2);
}

void UIUserProductItem::OrderDelivery() {
    if (uiStore && productData) uiStore->ShowDeliverPanel(productData);
}

// An emptied stack is refused at the top, so a second click pays nothing.
void UIUserProductItem::SellProduct() {
    if (!productData || !productData->product || productData->amount <= 0) return;
    if (productData->location == Location::ON_MAP) {
        // A stack on the map is sold together with its piece. If the piece is not found, the
        // player is notified and the sale ends before coins or amount change.
        const Ref<DragableProduct> piece = store_stock::FindPieceOnYard(*productData);
        if (!piece) {
            QLNotifications2::Instance().SendNotification(NotificationTypes::CANT_SELL_PRODUCT);
            return;
        }
        store_stock::TakeOutOfWorld(*piece, kSaleLift);
    }
    // Must come before the amount is cleared, because `SalePrice` is worked out from it.
    QLPaymentSystem::AddCoins(SalePrice());
    productData->amount = 0;
    // Run after the amount is 0, so that listeners and the lists redrawn below see the stack as
    // sold.
    Named::StoreAmountChanged.Run(false);
    if (!uiStore) return;
    uiStore->RefreshYourDeliveries();
    uiStore->DisplayStoreData(store);
}

} // namespace bw
