#pragma once

#include "game/session/game_controller.h"
#include "support/engine_test.h"

namespace bw {

class BuildingProject;
class Button;
class Plot;
class Text;
class VehicleObject;
class VehicleType;

/// A running session with a company and its base, but no level: enough for the dealer and the project panels.
class ShopTest : public EngineTest {
protected:
    ShopTest();

    /// A model on sale at that price, with a template that makes a vehicle.
    VehicleObject& AddModel(std::string_view name, int price, VehicleType* type = nullptr);
    /// An owned lot of the standard soil.
    Plot& OwnedLot();
    /// A project for the standard soil, of phases at those prices, each of one step that needs the excavator.
    BuildingProject& AddProject(std::string_view name, const std::vector<float>& phasePrices);

    /// A child text or button of `parent`, for a row to fill.
    static Text& TextIn(Object& parent, std::string name);
    static Button& ButtonIn(Object& parent, std::string name);

    int& coins() { return session.currentProfile->profileData.coins; }

    GameController& session;
    VehicleType& excavators;

private:
    int serial_ = 0;
};

} // namespace bw
