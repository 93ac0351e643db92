#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

/// Lets a test scene be played without the menus: it gives the session a company, hands it the scene's vehicles,
/// and adds two more.
class DebugProfile : public Component {
public:
    static constexpr std::string_view kProfileId = "tmpProfile";

    bool newProfile = true; ///< Otherwise the company stored under `kProfileId` is read.
    Template firstVehicle;  ///< Placed at the origin.
    Template secondVehicle; ///< Placed ahead of this object's forward, and a little up.

    /// Destroys every vehicle in the scenes.
    void DestroyAllVehicles();

private:
    void OnCreate() override;
    void OnStart() override;

    static void HandOver(Object& made);
};

} // namespace bw
