// Concrete bought at the gravel pit's store and filled into a mixer that stands in the plant's bay, by taps alone once
// the mixer has been put in the bay.

#include "engine/widgets/widgets.h"
#include "game/construction/catalogue/product.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"
#include "play/play_test.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::driver {
namespace {

/// The bay under the plant's tower, in the town, and the way a mixer faces to stand in it.
constexpr Vec2 kBay{4337, 2371};
constexpr float kIntoTheBay = 270;

using ConcretePlayTest = PlayTest;

int ConcreteStock() {
    int litres = 0;
    for (const auto& record : Company().products)
        if (record && record->product && record->product->productName == "Concrete") litres += record->amount;
    return litres;
}

TEST_F(ConcretePlayTest, ConcreteBoughtAtTheGravelPitFillsTheMixerThatStandsInThePlantsBay) {
    Do("company Betonwerk\ngrant coins 2000\ngrant vehicle ConcreteMixer\ndrive ConcreteMixer");
    Do(fmt::format("place {} {} {}\nwait 3", kBay.x, kBay.y, kIntoTheBay));
    Vehicle& mixer = DrivenVehicle();
    const Vec3 parked = mixer.transform().position();

    // The store is opened from the gravel pit's row on the map, the places alone listed; four sell units of 100 litres
    // are bought.
    const int coins = Company().profileData.coins;
    Do("key press M\nwait 1\ntap Vehicles\ntap Sites\nwait 0.5\ntap \"Gravel Pit\"\nwait 0.5\ntap \"Open the "
       "store\"\nwait 1");
    Do("tap Plus\ntap Plus\ntap Plus\ntap Buy\nwait 1");
    EXPECT_EQ(Company().profileData.coins, coins - 4 * 60);
    EXPECT_EQ(ConcreteStock(), 400);
    Do("tap Back\nwait 1");
    EXPECT_FALSE(Shows("The yard is full")) << "concrete waits at the plant, not on the yard's spots";

    Do("tap CementDistributor/Button\nwait 3");
    Shot("concrete-bay");
    const auto& drum = dynamic_cast<ConcreteMixer&>(mixer);
    EXPECT_EQ(ConcreteStock(), 0);
    // Each frame's fraction of a litre comes free, so the drum holds a little more than was bought.
    EXPECT_GE(drum.cargo(), 400);
    EXPECT_LT(drum.cargo(), 420);
    EXPECT_LT(Length(mixer.transform().position() - parked), 0.2f) << "the mixer stands in the bay as it fills";
}

} // namespace
} // namespace bw::driver
