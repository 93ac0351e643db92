#pragma once

#include "engine/core/ref.h"

namespace bw {
class Button;
class Image;
class Object;
class UIText;
class Text;
class WidgetRect;
} // namespace bw

// The look of the summary of a finished project, apart from what it does: summary.cpp wires the parts.
namespace bw::screens {

struct SummaryParts {
    Object& root; ///< Stays active; only its pages are hidden.
    Ref<Object> content, details, viewControls, emptyPay;
    Ref<Image> icon, iconDetails, levelFill;
    Ref<Text> name, description, level, coins;
    Ref<UIText> pay, experience, payDetails, experienceDetails, nameDetails;
    Ref<Object> payList, statsList; ///< The first child of `statsList` is its heading.
    Ref<WidgetRect> modelBox;
    Ref<Button> detailsButton, view, next, close, detailsBack, viewBack, sell;
};

/// A line of a list: a label and its value.
void BuildSummaryLineLayout(Object& root, Ref<Text>& label, Ref<Text>& value);
SummaryParts BuildSummaryLayout(Object& canvas);

} // namespace bw::screens
