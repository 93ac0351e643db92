#pragma once

#include "engine/scene/component.h"

#include <string>

namespace bw::buildings {

/// On a project's finished model: lays the project's garden over its lot once the model stands on one, so that a
/// finished lot reads as a home's or a business's plot, and leaves the model bare where it is only shown, as in the
/// catalogue's viewer.
class LotGarden : public Component {
public:
    std::string project; ///< Whose garden.

private:
    void OnStart() override;
};

} // namespace bw::buildings
