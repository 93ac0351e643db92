/*
 * Fills one dealer row from its vehicle and carries a purchase from the click to the delivery.
 * `Build` redraws the whole row and may run again at any time, which is how a row turns from
 * priced to owned. A click goes through `BuyVehicle` to the payment system, whose answer comes
 * back as a message to this row's object. Success delivers the vehicle and then raises an event on
 * which the enabled rows rebuild themselves.
 */
#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/dealer/bought_vehicle.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/ui_specs_item.h"
#include "game/vehicles/places/main_base.h"

namespace bw {
namespace {

// The tutorial pages that follow a first purchase: the new vehicle, then how to switch to it.
constexpr int kBoughtVehiclePage = 24;
constexpr int kSwitchVehiclePage = 36;

// Without a session nothing counts as owned, so a row then shows its price.
bool CompanyOwns(Ref<VehicleObject> vehicle) {
    const Ref<GameController> session = GameController::Instance();
    return session && session->HasVehicle(vehicle);
}

} // namespace

// Clearing `viewed` here lets each enabling of the row report one view, however often `Build` runs
// in between.
void UIDealerItem::OnEnable() {
    viewed = false;
    ListenWhileEnabled(Named::DelaerVehicleBought(), this, [this] { VehicleBought(); });
}

void UIDealerItem::OnMessage(const Message& message) {
    if (message.name == QLPaymentSystem::kPurchaseSuccessful) PurchaseSuccessful();
    else if (message.name == QLPaymentSystem::kPurchaseFailed) PurchaseFailed();
}

void UIDealerItem::Build() {
    if (!vehicleObject) return;
    const VehicleObject& vehicle = *vehicleObject;
    if (vehicleIcon) {
        vehicleIcon->sprite = IconOf(vehicle);
        // Without a picture the frame behind stays empty rather than showing a blank sheet.
        vehicleIcon->SetEnabled(vehicleIcon->sprite != nullptr);
    }
    FillTexts(vehicle);
    FillSpecs(vehicle);
    ShowOwnership(vehicle);
    ReportView(vehicle);
}

// The name and the long description are looked up as terms made from the vehicle's name; the short
// description is shown as the vehicle holds it.
void UIDealerItem::FillTexts(const VehicleObject& vehicle) {
    if (vehicleName) vehicleName->SetText(Localization::TranslateName("VEHICLE_", vehicle.vehicleName));
    if (vehicleShortDescription) vehicleShortDescription->SetText(vehicle.vehicleShortDescription);
    if (vehicleDescription)
        vehicleDescription->SetText(Localization::TranslateName("VEHICLE_", vehicle.vehicleName, "_DESCRIPTION"));
}

void UIDealerItem::FillSpecs(const VehicleObject& vehicle) {
    if (!specsContainer) return;
    // `Build` runs again after a purchase, so without this the specifications would be listed
    // twice.
    ClearRows(*specsContainer);
    for (const VehicleObject::SpecsData& entry : vehicle.specs) {
        UISpecsItem& line = AddRow<UISpecsItem>(specsItem, *specsContainer);
        line.specs = {entry.specName, entry.specValue};
        line.Build();
    }
}

// The owned mark is the opposite of the price and the button: exactly one side is active after
// each call.
void UIDealerItem::ShowOwnership(const VehicleObject& vehicle) {
    const bool owned = CompanyOwns(vehicleObject);
    if (possess) possess->SetActive(owned);
    if (price) {
        price->object().SetActive(!owned);
        price->SetText(vehicle.coinPriceText);
    }
    if (!buyButton) return;
    buyButton->object().SetActive(!owned);
    // Cleared before the action is added, since each `Build` would otherwise stack another one and
    // a single click would start several purchases.
    buyButton->onClick.Clear();
    if (!owned) buyButton->onClick.Add(this, &UIDealerItem::BuyVehicle);
}

void UIDealerItem::ReportView(const VehicleObject& vehicle) {
    if (viewed) return;
    QLAnalytics::Firebase_LogViewItem(vehicle.vehicleName, vehicle.vehicleName, "vehicle", vehicle.coinPrice);
    viewed = true;
}

void UIDealerItem::BuyVehicle() {
    const Ref<GameController> session = GameController::Instance();
    Profile* profile = Profile::Current();
    if (!session || !session->mainBase || !profile || !vehicleObject) return;
    session->mainBase->ResetVehiclesOnParkingSpots();
    // Ownership is asked again at the click instead of being taken from the last `Build`.
    if (CompanyOwns(vehicleObject) || (buyButton && !buyButton->interactable())) return;
    // Answered before it returns, by a message to this row.
    QLPaymentSystem::Instance().BuyItem(*vehicleObject, &object(), profile->profileData.coins);
}

void UIDealerItem::PurchaseSuccessful() {
    if (!vehicleObject) return;
    // The coins are gone even when the template is missing; the rest of the purchase still follows.
    DeliverBoughtVehicle(*vehicleObject);
    // Raised after the delivery, because the rows that listen ask at once whether the company owns
    // their vehicle.
    Named::DelaerVehicleBought.Run();
    QLNotifications2::Instance().SendNotification(NotificationTypes::CAR_PLUS);
    TutorialManager::TriggerTutorial(kBoughtVehiclePage, false, true);
    TutorialManager::TriggerTutorial(kSwitchVehiclePage, false, false);
    const Ref<AchievementsManager> achievements = AchievementsManager::Instance();
    // The achievement belongs to one particular vehicle, compared by reference and not by name.
    if (achievements && achievements->staticCrane == vehicleObject) AchievementsManager::CheckAchievement("buy_crane", 1);
}

// Coins and experience must both suffice, and an exact match is enough: 500 coins meet a price of
// 500. Without a profile the answer is no.
bool UIDealerItem::CanBuyVehicle(const VehicleObject& vehicle) {
    const Profile* profile = Profile::Current();
    return profile && profile->profileData.coins >= vehicle.coinPrice && profile->GetExp() >= vehicle.requiredExp;
}

} // namespace bw
