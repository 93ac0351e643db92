#pragma once

#include "engine/scene/component.h"

namespace bw {

class Text;

/// One line of a vehicle's specifications.
class UISpecsItem : public Component {
public:
    struct Specs {
        std::string specName, specValue;
    };

    Specs specs;
    Ref<Text> specName, specValue;

    void Build();
};

} // namespace bw
