/*
 * Fills and opens one of two boxes when a product is laid out on a yard or finds no room there.
 * Both events end in `Show`, which turns the names into titles, puts them into translated texts
 * and brings the box forward.
 */
#include "game/ui/store/ui_purchase_confirm.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/product.h"
#include "game/session/events/events_manager.h"
#include "game/ui/store/store_stock.h"

#include <limits>

namespace bw {
namespace {

// The marks are replaced in the translated text, so each language can place the titles where its
// grammar needs them.
std::string Filled(std::string_view term, const std::string& storeTitle, const std::string& productTitle) {
    std::string text = Localization::Translate(term);
    const auto replace = [&text](std::string_view mark, const std::string& by) {
        // The search goes on after the inserted title; starting over would never end if a title
        // contained the mark itself.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
            text.replace(at, mark.size(), by);
    };
    replace("<storename>", storeTitle);
    replace("<productname>", productTitle);
    return text;
}

} // namespace

void UIPurchaseConfirm::OnEnable() {
    ListenWhileEnabled(EventsManager::OnProductSpawnAction, this, &UIPurchaseConfirm::ProductSpawned);
    ListenWhileEnabled(EventsManager::OnNoSpaceInStoreAction, this, &UIPurchaseConfirm::NoSpace);
    // Enabling hides both boxes, so one left open earlier does not reappear with old texts.
    for (const Ref<Object> box : {spawnContainer, noSpaceCotainer})
        if (box) box->SetActive(false);
}

void UIPurchaseConfirm::ProductSpawned(Product& product, const std::string& storeName) {
    if (spawnContainer)
        Show(*spawnContainer, spawnTextHeader.get(), "PURCHASE_CONFIRM_HEADER", spawnText.get(), "SPAWN_TEXT", product,
             storeName);
}

void UIPurchaseConfirm::NoSpace(Product& product, const std::string& storeName) {
    if (noSpaceCotainer)
        Show(*noSpaceCotainer, noSpaceTextHeader.get(), "NO_SPACE_HEADER", noSpaceText.get(), "NO_SPACE_TEXT", product,
             storeName);
}

// Header and text are optional, and both are filled before the box becomes visible. A later event
// for the same box overwrites its texts.
void UIPurchaseConfirm::Show(Object& box, Text* header, std::string_view headerTerm, Text* text,
                             std::string_view textTerm, const Product& product, const std::string& storeName) {
    const std::string storeTitle = store_stock::StoreTitle(storeName);
    const std::string productTitle = store_stock::ProductTitle(product);
    if (header) header->SetText(Filled(headerTerm, storeTitle, productTitle));
    if (text) text->SetText(Filled(textTerm, storeTitle, productTitle));
    box.SetActive(true);
    // The largest index asks for the last place among the siblings, however many there are.
    box.SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace bw
