/*
 * Fills a product's row in one of two ways that share the name and icon: Build writes the amount
 * met against the amount needed, ShowRequirement writes the need and its price as ProductAmount
 * words them.
 */
#include "game/ui/projects/ui_project_product_item.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/product.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/projects/product_amount.h"

#include <fmt/format.h>

namespace bw {

void UIProjectProductItem::ShowNameAndIcon() {
    if (!product) return;
    if (productName) productName->SetText(Localization::TranslateName("STORE_PRODUCT_", product->productName));
    if (icon) icon->sprite = IconOf(*product);
}

void UIProjectProductItem::Build() {
    ShowNameAndIcon();
    // With currentAmount 3 and maxAmount 10 this reads "3 / 10"; the price text is left alone.
    if (amount) amount->SetText(fmt::format("{} / {}", currentAmount, maxAmount));
}

void UIProjectProductItem::ShowRequirement(int required) {
    ShowNameAndIcon();
    // The product is dereferenced below; a row without one keeps its old texts.
    if (!product) return;
    const ProductAmountText shown = ProductAmount(*product, required);
    if (amount) amount->SetText(shown.amount);
    if (price) price->SetText(shown.price);
}

void UIProjectProductItem::OpenStore(std::string_view panelId) {
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->CloseAndOpenPanelWithId(panelId);
}

} // namespace bw
