#pragma once

#include "engine/core/ref.h"

namespace bw {
class Object;
class StoresList;
class UIDeliveryCrane;
class UIPurchaseConfirm;
class UIStore;
} // namespace bw

// The materials store, its delivery panel, the tower crane's delivery panel and the purchase notice.
namespace bw::screens {

/// "Store": the town's stores in a side list, and what the chosen one sells or the company holds. Hidden, as a panel
/// waits for the screen manager to open it. Without a list of stores it lists nothing.
UIStore& BuildStore(Object& canvas, Ref<StoresList> stores);
/// The store on the HUD, as the panel "Store" of the HUD's panel manager, which the map's stores open.
UIStore& BuildHudStore(Object& canvas);
/// The panel that sends the company's tower crane to a site, over the HUD. Hidden until its button opens it.
UIDeliveryCrane& BuildCraneDelivery(Object& canvas);
/// The HUD's notice of pieces laid out on a yard, and of stock that found no room there.
UIPurchaseConfirm& BuildPurchaseConfirm(Object& canvas);

} // namespace bw::screens
