#include "content/fleet/breaker.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "excavator_fixture.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ground/clearing/jackhammer.h"

namespace bw {
namespace {

TEST_F(ExcavatorTest, TheBreakerTakesTheBucketsPlaceOnTheArmAndFallsSilentWhenTakenOff) {
    auto& model = Resources::Add<VehicleObject>("Vehicles/CompactExcavator");
    auto& tool = Resources::Add<ToolObject>("Tools/Breaker");
    tool.connectableVehicles = {model};
    Excavator& machine = MakeExcavator(kTown);
    machine.vehicleObject = model;
    const Vec3 pin = bucket->transform().position();

    Jackhammer& breaker =
        *Template("Breaker", fleet::BuildBreaker).Instantiate(Pose{kTown + Vec3{4, 1, 0}, {}}).Get<Jackhammer>();
    Tick();
    machine.ChangeTool(breaker);
    Tick();
    EXPECT_TRUE(breaker.connected);
    EXPECT_EQ(machine.currentTool, Ref<Tool>(breaker));
    EXPECT_FALSE(bucket->connected);
    EXPECT_EQ(breaker.object().parent(), Ref<Object>(machine.smallArm->object()));
    EXPECT_THAT(breaker.transform().position(), IsNear(pin, 0.05f)) << "where the bucket's pin was";
    EXPECT_FALSE(breaker.object().Get<Rigidbody>()) << "it rides on the arm's body";

    machine.DisconnectTool();
    Tick();
    EXPECT_FALSE(breaker.connected);
    EXPECT_FALSE(breaker.isHammering) << "a parked breaker is silent";
}

} // namespace
} // namespace bw
