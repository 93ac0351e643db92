#include "content/screens/kit/basics.h"
#include "engine/widgets/graphics/localized_text.h"

// Apart from the rest of the kit, since only it needs the translations.
namespace bw::screens {

UIText& Label(Slot slot, std::string term, TextStyle style, Color color) {
    UIText& text = Value(slot, style, color);
    slot.object().Add<LocalizedText>(std::move(term));
    return text;
}

} // namespace bw::screens
