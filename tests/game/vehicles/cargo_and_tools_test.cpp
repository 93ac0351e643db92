#include "game/vehicles/cargo_load.h"
#include "game/vehicles/tools/tool_cycle.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

TEST(CargoLoadTest, ALoadAddsItsShareOfTheFullWeight) {
    // 5000 units, full at 10 t of cargo, 2 kg a unit, on an 8 t vehicle.
    const CargoLoad::Weights weights{8000, 10000, 10000, 1};
    struct Case {
        float cargo, mass;
    };
    // At 2 kg a unit, 1000 units add 2000 to the empty 8000, and 5000 units add the full 10000.
    for (const auto& [cargo, mass] : {Case{0, 8000}, Case{1000, 10000}, Case{5000, 18000}})
        EXPECT_FLOAT_EQ(CargoLoad::Mass(weights, cargo, 2), mass) << cargo << " units";
    // With 0 in the third field the same 1000 units add nothing, and the result is the empty mass.
    EXPECT_FLOAT_EQ(CargoLoad::Mass({8000, 10000, 0, 1}, 1000, 2), 8000) << "A vehicle that takes no weight";
}

TEST(CargoLoadTest, GripFallsAsTheVehicleFills) {
    EXPECT_FLOAT_EQ(CargoLoad::TireFriction(1, 0.65f, 0), 1);
    // The last argument is how full the vehicle is: at 1 the grip has dropped to the loaded value,
    // at 0 it is the unloaded one.
    EXPECT_FLOAT_EQ(CargoLoad::TireFriction(1, 0.65f, 1), 0.65f);
    EXPECT_FLOAT_EQ(CargoLoad::TireFriction(3, 0.65f, 0), 2) << "Never more than twice the grip";
}

TEST(CargoLoadTest, TheBuildingsOfALoadReadBackAsTheyWereWritten) {
    // The keys are not in ascending order, and the text must list them as they were inserted, with
    // -2 last.
    const OrderedMap<int, float> locations{{3, 12.5f}, {7, 4}, {-2, 0.1f}};
    const std::string text = CargoLoad::FormatLocations(locations);
    EXPECT_EQ(text, "3 12.5;7 4;-2 0.1;");
    EXPECT_EQ(CargoLoad::ParseLocations(text), locations);
    EXPECT_EQ(CargoLoad::FormatLocations({}), "");
    EXPECT_TRUE(CargoLoad::ParseLocations("").empty());
}

TEST(CargoLoadTest, EntriesThatDoNotParseAreSkipped) {
    const OrderedMap<int, float> expected{{3, 12.5f}, {7, 4}};
    // A bad entry costs only itself: the key x, the empty entry, the missing value, the word and
    // the decimal comma are dropped, while 7 4 after them is still read.
    EXPECT_EQ(CargoLoad::ParseLocations("3 12.5;x 1;;5;9 many;7 4;8 2,5"), expected);
    EXPECT_EQ(CargoLoad::ParseNumber("12.5"), 12.5f);
    // The whole text must be a number; reading up to the comma and returning 12 would be wrong.
    EXPECT_EQ(CargoLoad::ParseNumber("12,5"), std::nullopt);
    EXPECT_EQ(CargoLoad::ParseNumber(""), std::nullopt);
}

/// Stands in for a tool: only whether it fits matters here.
struct FakeTool : Tracked {
    bool fits = true;
};

TEST(ToolCycleTest, TakesTheNextFittingToolRoundTheList) {
    FakeTool a, b, skipped, c;
    skipped.fits = false;
    const RefList<FakeTool> tools{&a, &b, &skipped, &c};
    const auto next = [&](Ref<FakeTool> current) {
        return NextFittingTool(tools, current, [](const FakeTool& tool) { return tool.fits; });
    };
    struct Case {
        const char* name;
        Ref<FakeTool> current, expected;
    };
    // This tool fits but is not in the list. A current tool that cannot be found gives null,
    // unlike having no current tool, which gives the first fitting one.
    FakeTool stranger;
    for (const Case& step : {Case{"none yet", nullptr, &a}, Case{"after A", &a, &b}, Case{"after B", &b, &c},
                             Case{"after the last", &c, &a}, Case{"not listed", &stranger, nullptr}})
        EXPECT_EQ(next(step.current).get(), step.expected.get()) << step.name;

    // The search does not come back to the current tool, so null means there is nothing to change
    // to.
    const RefList<FakeTool> alone{&a, &skipped};
    EXPECT_EQ(NextFittingTool(alone, Ref<FakeTool>(&a), [](const FakeTool& tool) { return tool.fits; }).get(), nullptr)
        << "With only the current one fitting, nothing changes.";
}

} // namespace
} // namespace bw
