#pragma once

#include "engine/widgets/widget_rect.h"

namespace bw {

/// Keeps the `Text` of its object at a term's translation.
class LocalizedText : public Widget {
public:
    explicit LocalizedText(std::string term) : term_(std::move(term)) {}

    void SetTerm(std::string term);

private:
    void OnEnable() override;
    void Translate();

    std::string term_;
};

} // namespace bw
