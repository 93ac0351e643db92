/*
 * Translates the term when it is set, on enabling, and at each change of language while enabled,
 * and hands the result to the object's `Text`.
 */
#include "engine/widgets/graphics/localized_text.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Translate();
}

void LocalizedText::OnEnable() {
    ListenWhileEnabled(Localization::LanguageChanged(), this, &LocalizedText::Translate);
    Translate();
}

void LocalizedText::Translate() { Get<Text>()->SetText(Localization::Translate(term_)); }

} // namespace bw
