/*
 * Checks which loads a rubble container accepts and what it keeps across a save. ReceiveLoad gets
 * an amount, a product and the number of the place it came from, and returns how much was taken.
 * Each skip from MakeSkip takes dirt and rubble but not bricks, and starts out set to dirt.
 */
#include "game/construction/catalogue/product.h"
#include "game/ground/materials/container_rubble.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class RubbleTest : public EngineTest {
protected:
    RubbleTest() {
        dirt = Resources::Add<Product>("Products/Dirt");
        rubble = Resources::Add<Product>("Products/Rubble");
        bricks = Resources::Add<Product>("Products/Bricks");
    }
    ContainerRubble& MakeSkip() {
        auto& skip = Object::Create("Skip").Add<ContainerRubble>();
        skip.availableProducts = {dirt, rubble};
        skip.currentProductType = dirt;
        skip.maxCargo = 100;
        return skip;
    }

    Ref<Product> dirt, rubble, bricks;
};

TEST_F(RubbleTest, ASkipTakesAnotherOfItsProductsOnlyWhileAllButEmpty) {
    struct Case {
        const char* name;
        float held;
        Ref<Product> offered;
        float taken, after;
    };
    // A change of product replaces the remainder: 0.5 of dirt gives way to 5 of rubble and the
    // cargo is 5, not 5.5, while 2 of dirt is enough to refuse it. A load is not trimmed to
    // maxCargo either, so 100 and 5 make 105.
    const Case cases[] = {
        {"the same product", 40, dirt, 5, 45}, {"another, nearly empty", 0.5f, rubble, 5, 5},
        {"another, in use", 2, rubble, 0, 2},  {"one it does not take", 0, bricks, 0, 0},
        {"beyond full", 100, dirt, 5, 105},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ContainerRubble& skip = MakeSkip();
        skip.ReceiveLoad(test.held, dirt, -1);
        EXPECT_EQ(skip.ReceiveLoad(5, test.offered, -1), test.taken);
        EXPECT_FLOAT_EQ(skip.cargo, test.after);
        skip.object().Destroy();
    }
}

TEST_F(RubbleTest, ASkipRemembersWhereItsLoadCameFromAcrossASave) {
    ContainerRubble& skip = MakeSkip();
    skip.ReceiveLoad(3, dirt, 12);
    skip.ReceiveLoad(4, dirt, 12);
    skip.ReceiveLoad(2, dirt, -1);
    const ContainerRubble::Variables saved = skip.SaveVariables();
    // The loads from place 12 are added up, 3 + 4 = 7. The 2 units given with -1 have no place and
    // are missing here, yet they count in the cargo of 9 restored below.
    EXPECT_EQ(saved.Get("products"), "12 7;");

    ContainerRubble& restored = MakeSkip();
    restored.LoadVariables(saved);
    EXPECT_FLOAT_EQ(restored.cargo, 9);
    EXPECT_FLOAT_EQ(restored.productLocations.Get(12), 7);
    ContainerRubble& untouched = MakeSkip();
    untouched.LoadVariables({});
    EXPECT_EQ(untouched.cargo, 0);
}

} // namespace
} // namespace bw
