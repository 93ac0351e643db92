/*
 * Writes the name, translated under the SPEC_ prefix and followed by a colon, and the value
 * untranslated.
 */
#include "game/ui/widgets/ui_specs_item.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

void UISpecsItem::Build() {
    specName->SetText(Localization::TranslateName("SPEC_", specs.specName) + ":");
    specValue->SetText(specs.specValue);
}

} // namespace bw
