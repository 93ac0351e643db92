/*
 * Tests the clean-up step at the end of a construction, which works on the loose products inside
 * its trigger box. Starting the step removes products that belong to no site and stops watching
 * those that do. A product that enters later is left alone, but the area is not clear until it has
 * gone.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/tasks/finish_construction.h"
#include "game/machines/loose/dragable_product.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Vec3 kArea{200, 50, 200};

class FinishConstructionTest : public EngineTest {
protected:
    FinishConstructionTest() {
        Object& area = Object::Create("CleanUp").At(kArea);
        area.Add<BoxCollider>(Vec3{20, 6, 20}).SetTrigger(true);
        cleanUp = area.Add<FinishConstruction>();
    }

    Ref<DragableProduct> Product(Vec3 at, Ref<PlotObject> site = {}) {
        Object& root = Object::Create("Bricks").At(at).Hidden();
        root.Add<Rigidbody>(300).useGravity = false;
        root.Add<BoxCollider>(Vec3{1, 1, 1});
        auto& piece = root.Add<DragableProduct>();
        // Set while the object is still hidden, so that the product already has its site when it
        // becomes active.
        piece.plotObj = site;
        root.SetActive(true);
        return piece;
    }

    Ref<FinishConstruction> cleanUp;
    Ref<PlotObject> lot = Resources::Add<PlotObject>("Plots/Cabin");
};

TEST_F(FinishConstructionTest, TheStepClearsStrayProductsAndWaitsForThoseThatComeInAfterwards) {
    const Ref<DragableProduct> stray = Product(kArea);
    const Ref<DragableProduct> sites = Product(kArea + Vec3{3, 0, 0}, lot);
    Tick(2);
    EXPECT_FALSE(cleanUp->IsClear());

    cleanUp->Init();
    Tick();
    EXPECT_FALSE(stray) << "a product of no site is taken away";
    ASSERT_TRUE(sites) << "a site's own stays, and is no longer watched";
    EXPECT_TRUE(cleanUp->IsClear());

    // Starts 40 m off, beyond the box's 10 m reach, so that it enters by moving after the start.
    // It has no site either, yet it must not be removed as the stray was.
    const Ref<DragableProduct> late = Product(kArea + Vec3{40, 0, 0});
    Tick();
    late->transform().SetPosition(kArea);
    Tick(2);
    EXPECT_FALSE(cleanUp->IsClear()) << "one brought in after the start is in the way";
    late->transform().SetPosition(kArea + Vec3{40, 0, 0});
    Tick(2);
    EXPECT_TRUE(cleanUp->IsClear());
}

} // namespace
} // namespace bw
