/*
 * Builds the world that the session tests share: a registry of named events, the session, and two
 * vehicle models with templates to instantiate. The constructor leaves no company in play, so a
 * test that needs one calls PlayNewCompany first.
 */
#include "session_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/events/named_events.h"
#include "game/session/storage/profiles.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kMass = 2000; ///< Kilograms.

VehicleObject& AddModel(std::string_view name) {
    auto& model = Resources::Add<VehicleObject>(std::string("Vehicles/") + std::string(name));
    model.name = model.vehicleName = model.templateName = name;
    // The builder captures the model by reference, so the resource has to stay alive for as long
    // as the builder can run.
    Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder) + std::string(name), [&model](Object& root) {
        root.Add<Rigidbody>().SetMass(kMass);
        root.Child("Body").At({0, 1, 0}).Add<BoxCollider>(Vec3{2, 1.5f, 4});
        root.Add<Vehicle>().vehicleObject = model;
    });
    return model;
}

GameController& MakeSession() {
    // The registry comes before the session because a named event cannot be found until a registry
    // exists.
    QlEventSystem& registry = Object::Create("Registry").Add<QlEventSystem>();
    registry.eventsList = Named::AllEvents();
    return Object::Create("Session").Add<GameController>();
}

} // namespace

SessionTest::SessionTest() : session(MakeSession()), pickup(AddModel("Pickup")), excavator(AddModel("Excavator")) {
    session.environmentConfiguration.firstVehicle = pickup;
}

Profile& SessionTest::PlayNewCompany() {
    auto company = std::make_shared<Profile>();
    company->companyName = company->userName = "Brackwold Works";
    EXPECT_TRUE(Profiles::Instance().SaveProfile(company));
    session.currentProfile = company;
    // The reference stays valid while the session's currentProfile shares ownership of the
    // company.
    return *company;
}

Vehicle& SessionTest::PlaceVehicle(VehicleObject& model, Vec3 position) {
    return *model.GetTemplate().Instantiate(Pose{position, Quat{}}).Get<Vehicle>();
}

} // namespace bw
