#pragma once

#include "engine/core/ref.h"

namespace bw {
class Button;
class Image;
class Object;
class ScrollView;
class Text;
class UIButton;
} // namespace bw

// The dealer's look, apart from what it does: the builders in dealer.cpp wire these parts to the dealer's rows.
namespace bw::screens {

struct DealerRowParts {
    Ref<Image> picture;
    Ref<Text> name, shortDescription, price;
    Ref<Object> specs, owned;
    Ref<Button> buy;
};

struct DealerPageParts {
    Object& root;
    ScrollView& list;
    UIButton& back;
};

DealerRowParts BuildDealerRowLayout(Object& root);
/// One line of a vehicle's specifications: a name and a value.
void BuildSpecLineLayout(Object& root, Ref<Text>& name, Ref<Text>& value);
/// Hidden, as a panel waits for the screen manager to open it.
DealerPageParts BuildDealerPageLayout(Object& canvas);

} // namespace bw::screens
