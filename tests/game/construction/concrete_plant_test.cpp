/*
 * Follows concrete from a company's stock through the plant's bay into a mixer's drum. The fixture
 * sets up a session whose profile holds the stock, and a trigger box for the bay. Tests place a
 * mixer, tick so that physics reports it to the bay, then call AddCement and tick again while the
 * pour runs frame by frame.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/concrete_spawn_point.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A plant's bay with a company's stock of concrete, and a mixer that can drive into it.
class PlantTest : public EngineTest {
protected:
    PlantTest() {
        GameController& session = Object::Create("Session").Add<GameController>();
        session.isGameLoaded = session.isGUILoaded = true;
        session.currentProfile = std::make_shared<Profile>();
        concrete = Resources::Add<Product>("Products/Concrete");
        // The profile and the test share this record, so the tests can read or change the plant's
        // stock through it.
        stock = std::make_shared<ProductData>(concrete, 30);
        session.currentProfile->products = {stock};

        Object& bayObject = Object::Create("Bay").At({0, 1, 0});
        bayObject.Add<BoxCollider>(Vec3{6, 4, 12}).SetTrigger(true);
        bay = bayObject.Add<ConcreteSpawnPoint>();
        bay->products = {concrete};
    }

    // The truck stays hidden until its parts and limits are set, so that it wakes up complete.
    // Gravity is off to keep it where it was placed, and the weight limit is so high that only the
    // volume limit matters.
    ConcreteMixer& MakeMixer(Vec3 at) {
        Object& truck = Object::Create("Mixer").Hidden().At(at);
        truck.Add<Rigidbody>(8000).useGravity = false;
        truck.Child("CementLoader").Add<BoxCollider>(Vec3{1, 1, 1});
        auto& made = truck.Add<ConcreteMixer>();
        made.maxCargo = 2000;
        made.maxCargoWeight = 1e9f;
        truck.SetActive(true);
        return made;
    }
    /// Another thing that drives in: a car's body alone.
    void DriveInACar() {
        Object& car = Object::Create("Car").At({0, 1, 2});
        car.Add<Rigidbody>(1000).useGravity = false;
        car.Add<BoxCollider>(Vec3{1, 1, 1});
    }
    static int Sent(NotificationTypes type) {
        int count = 0;
        for (const auto& record : QLNotifications2::Instance().GetNotifications())
            count += record->notificationType == type;
        return count;
    }

    Ref<Product> concrete;
    std::shared_ptr<ProductData> stock;
    Ref<ConcreteSpawnPoint> bay;
};

TEST_F(PlantTest, AMixerInTheBayTakesTheStockInWholeLitresUntilItRunsOutAndACarDoesNotMakeTheBayForgetIt) {
    ConcreteMixer& mixer = MakeMixer({0, 1, 0});
    Tick(3);
    ASSERT_EQ(bay->concreteMixer, Ref<ConcreteMixer>(mixer));
    DriveInACar();
    Tick(3);
    EXPECT_EQ(bay->concreteMixer, Ref<ConcreteMixer>(mixer)) << "the car is no mixer";

    bay->AddCement();
    // The stock of 30 is gone after two frames. The remaining ones show that an empty stock adds
    // no cargo and sends no second notice.
    Tick(5);
    EXPECT_EQ(stock->amount, 0);
    // 1000 litres a second is 16.7 a frame: the stock loses 16 of them, then its last 14.
    EXPECT_NEAR(mixer.cargo(), 1000.f / 60 + 14, 1e-3f);
    EXPECT_EQ(Sent(NotificationTypes::CEMENT_MIXER_IN_SHOP_BUY_CONCRETE), 1);

    bay->AddCement();
    Tick(2);
    EXPECT_NEAR(mixer.cargo(), 1000.f / 60 + 14, 1e-3f) << "nothing left to pour";
}

TEST_F(PlantTest, AFullDrumTakesNothingAndAMixerOutsideTheBayIsNotServed) {
    stock->amount = 500;
    ConcreteMixer& far = MakeMixer({40, 1, 0});
    Tick(3);
    bay->AddCement();
    Tick(3);
    EXPECT_EQ(far.cargo(), 0);
    EXPECT_EQ(stock->amount, 500);

    ConcreteMixer& mixer = MakeMixer({0, 1, 0});
    // Small enough to fill on the second frame. The first pours 16.67 litres and takes 16 from the
    // stock, the second pours the 3.33 that still fit and takes 3, so the drum holds 20 while the
    // stock has lost 19.
    mixer.maxCargo = 20;
    Tick(3);
    bay->AddCement();
    Tick(5);
    EXPECT_EQ(mixer.cargo(), 20);
    EXPECT_EQ(stock->amount, 500 - 16 - 3) << "each frame's fraction of a litre is free";
    EXPECT_EQ(Sent(NotificationTypes::CEMENT_MIXER_IN_SHOP_FULL), 1);
}

TEST_F(PlantTest, AMixerLeavingTheBayBringsTheTutorialToThePour) {
    TutorialManager& tutorial = Object::Create("TutorialManager").Add<TutorialManager>();
    tutorial.currentTutorial = 30;
    ConcreteMixer& mixer = MakeMixer({0, 1, 0});
    Tick(3);
    EXPECT_EQ(tutorial.currentTutorial, 30) << "driving in is not the page's moment";
    // The mixer is moved by position, so ticks must follow for the bay to notice that it has left.
    mixer.transform().SetPosition({40, 1, 20});
    Tick(3);
    EXPECT_EQ(tutorial.currentTutorial, 31);
}

} // namespace
} // namespace bw
