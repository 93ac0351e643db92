/*
 * Checks the load of the excavator's bucket: kept while curled, poured into a container when
 * tipped, saved together with its product and held at zero or above. The container is a small
 * component that accepts a set share of whatever it is offered and adds it up. The pouring test
 * compares that sum with what the bucket has lost.
 */
#include "engine/physics/collider.h"
#include "excavator_fixture.h"
#include "game/construction/catalogue/product.h"
#include "game/ground/materials/resource_container.h"
#include "game/layers.h"
#include "game/session/records/placed_object_data.h"

namespace bw {
namespace {

/// A skip that takes so much of each offer.
class Skip : public Component, public IResourceContainer {
public:
    float share = 1;
    float received = 0;

    float ReceiveLoad(float load, Ref<Product> /*product*/, int /*building*/) override {
        received += load * share;
        // The return value tells the giver how much was taken. An offer of 10 returns 10 at a
        // share of 1 and 0 at a share of 0, and then the bucket keeps its dirt.
        return load * share;
    }
};

class BucketTest : public ExcavatorTest {
protected:
    /// A skip under the bucket, which is curled up full.
    Skip& FullBucketOverASkip() {
        MakeExcavator(kTown);
        // The bucket is raised and curled before it is filled, because a full one that is tipped
        // would pour.
        Hold("BigArm", -1, 1.5f);
        Hold("Bucket", -1, 3);
        const Vec3 under = bucket->endOfScoop->position();
        // The box is 0.5 high and centred 0.25 above the ground level of kTown, so it stands on
        // that level.
        Object& skip = Object::Create("Skip").At({under.x, kTown.y + 0.25f, under.z}).OnLayer(layers::kVehicle);
        skip.Add<BoxCollider>(Vec3{2, 0.5f, 2});
        bucket->SetCurQuantity(bucket->capacity);
        // Gives a curled bucket time to lose dirt if it were going to; the test then checks that
        // it is still full.
        Wait(1);
        return skip.Add<Skip>();
    }
};

TEST_F(BucketTest, AFullBucketCarriedCurledKeepsItsLoadAndTippedPoursItIntoWhatIsBelow) {
    const struct {
        float share;
        bool empties;
    } cases[]{{1, true}, {0, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "a skip that takes " << test.share);
        Skip& skip = FullBucketOverASkip();
        skip.share = test.share;
        EXPECT_EQ(bucket->curQuantity(), bucket->capacity) << "curled, it pours nothing";
        Hold("Bucket", 1, 4.5f);
        Wait(2);
        if (test.empties) {
            EXPECT_LT(bucket->curQuantity(), 0.1f * bucket->capacity);
            EXPECT_NEAR(skip.received, bucket->capacity - bucket->curQuantity(), 1) << "all of it in the skip's units";
        } else {
            EXPECT_EQ(bucket->curQuantity(), bucket->capacity) << "a skip that is full keeps the dirt in the bucket";
        }
        // Both go at once, because the next case builds its own machine and skip in the same
        // place.
        excavator->object().DestroyNow();
        skip.object().DestroyNow();
        Tick();
    }
}

TEST_F(BucketTest, TheLoadIsSavedWithItsProductAndRestoredOnlyWithIt) {
    auto& dirt = Resources::Add<Product>("Products/Dirt");
    dirt.name = "Dirt";
    MakeExcavator(kTown);
    bucket->currentProduct = dirt;
    bucket->SetCurQuantity(321.5f);
    const PlacedObjectData saved = bucket->SaveData();
    PlacedObjectData withoutProduct = saved;
    // Only the product is removed; the record still holds the load of 321.5, which must not come
    // back without it.
    withoutProduct.variables.Remove("product");
    const struct {
        const PlacedObjectData& record;
        float load;
        Product* product;
    } cases[]{{saved, 321.5f, &dirt}, {withoutProduct, 0, nullptr}};
    for (const auto& test : cases) {
        // Cleared before loading, so that whatever is found afterwards comes from the record.
        bucket->currentProduct = nullptr;
        bucket->SetCurQuantity(0);
        bucket->LoadData(test.record);
        EXPECT_FLOAT_EQ(bucket->curQuantity(), test.load);
        EXPECT_EQ(bucket->currentProduct.get(), test.product);
    }
}

TEST_F(BucketTest, ABucketWithoutItsTwoLoadShapesTakesNothing) {
    Object& loose = Object::Create("Bucket");
    auto& bare = loose.Add<ExcavatorScoop>();
    // A capacity of 100 has room for the 50 below, so a load of 0 can only be due to the shapes
    // this bare scoop lacks.
    bare.capacity = 100;
    bare.SetCurQuantity(50);
    EXPECT_EQ(bare.curQuantity(), 0);
    MakeExcavator(kTown);
    bucket->SetCurQuantity(50);
    EXPECT_EQ(bucket->curQuantity(), 50);
    bucket->SetCurQuantity(-5);
    EXPECT_EQ(bucket->curQuantity(), 0) << "never below empty";
}

} // namespace
} // namespace bw
