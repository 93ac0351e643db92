#pragma once

#include "engine/scene/template.h"

namespace bw {

/// Where the older model's concrete went: the floor of the hole and the box it poured. It does nothing itself.
class ConcreteHole : public Component {
public:
    Ref<Object> groundBottom;
    Template concreteBoxTemplate;
};

} // namespace bw
