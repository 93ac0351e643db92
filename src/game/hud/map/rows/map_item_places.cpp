/*
 * Fills the map rows of the base, the stores, loose products and building elements. Products and
 * elements are reached through the icon, a store through the row's own field, and a row whose
 * subject is missing stays as it was. Texts are translated from terms built of a prefix and the
 * subject's name, and pictures come from sprite sheets. Only the store row adds a button, which
 * opens the store panel.
 */
#include "game/hud/map/rows/map_item_places.h"

#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/subject_panels.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/events/named_events.h"
#include "game/ui/frame/sprites_atlas.h"

namespace bw {
namespace {

constexpr std::string_view kIconSheet = "icons_atlas";

Ref<Sprite> SheetIcon(std::string_view name) { return SpritesAtlas::GetInstance().GetSprite(kIconSheet, name); }

template <class Loose>
Ref<Loose> LooseOf(Ref<MapIconPoint> icon) {
    // Product and element rows share the icon's `dragableObject` and differ only in the type they
    // ask for, so callers must test the result for null.
    return icon && icon->dragableObject ? Object::Cast<Loose>(icon->dragableObject.get()) : nullptr;
}

} // namespace

void MapItemBase::Build() {
    if (headerText) headerText->SetText(Localization::Translate("BASE"));
    ShowIcon(SheetIcon("base"));
}

void MapItemProduct::Build() {
    const Ref<DragableProduct> piece = LooseOf<DragableProduct>(iconPoint);
    if (!piece || !piece->product) return;
    Describe(Localization::Term("STORE_PRODUCT_", piece->product->productName));
    ShowIcon(SheetIcon("circle"));
}

void MapItemSnappable::Build() {
    const Ref<SnappableObject> element = LooseOf<SnappableObject>(iconPoint);
    const Ref<SnappableTarget> target = element ? element->task : nullptr;
    const Ref<MonoTask> slot = target ? target->monotask : nullptr;
    // The name sits at the end of a chain from element to target to slot to asset; a gap anywhere
    // in it ends the build before any text is changed.
    if (!slot || !slot->taskAsset) return;
    // Translated once and used twice, so the title and the description agree: for "Roof", a text
    // "Part of <TASKNAME>" becomes "Part of Roof".
    const std::string header = Localization::TranslateName("CONSTRUCTION_TASK_", slot->taskAsset->taskName);
    if (headerText) headerText->SetText(header);
    if (descriptionText)
        descriptionText->SetText(ReplaceAll(Localization::Translate("TASK_PART"), "<TASKNAME>", header));
    ShowIcon(SheetIcon("circle"));
}

void MapItemStore::OnCreate() {
    MapItem::OnCreate();
    Bind(goToStoreButton, &MapItemStore::OpenStore);
}

void MapItemStore::Build() {
    if (!store) return;
    Describe(Localization::Term("PRODUCTS_STORE_", store->storeName));
    ShowIcon(SpritesAtlas::GetInstance().GetSprite(store->storeIconAtlas, store->storeIcon));
    if (amountContainer) amountContainer->SetActive(false);
}

void MapItemStore::OpenStore() {
    CloseMapAndOpen(uiMap, subject_panels::kStore);
    // The store is passed by this event, not as a panel parameter. It is sent after the opening
    // call, so that a panel which starts listening when it opens can receive it.
    Named::StoreSelectItem.Run(store);
}

} // namespace bw
