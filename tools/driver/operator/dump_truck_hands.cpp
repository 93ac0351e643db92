#include "driver/operator/dump_truck_hands.h"

#include "driver/operator/operator.h"
#include "game/machines/trucks/dump_truck.h"

namespace bw::driver {
namespace {

constexpr float kEmpty = 1;         ///< Units left in a tub that counts as emptied,
constexpr float kCrumbs = 0.05f;    ///< or this share of the load.
constexpr float kTipSeconds = 90;   ///< At most, to tip out a full load.
constexpr float kStillSeconds = 12; ///< Without the load going down, once the body is up: nothing more will leave.
constexpr float kLowerSeconds = 15; ///< At most, to bring the body down.

} // namespace

bool DumpTruckHands::TipOut() {
    op_.Doing("tipping the load out");
    // The body stands still while the truck does; a tipping body on the move would spill on the road.
    op_.WaitUntil([&] { return truck_.GetSpeed() < 0.2f; }, 10);
    // "Tipper" is zeroed each frame, so the key is held for as long as the body should rise. The foot stays on the
    // brake: backed up to a heap, the rear wheels stand on its slope, and the truck would roll off it as it tips.
    op_.hands.Key("S", true);
    op_.hands.Key("Up", true);
    // The load runs out slowly while the body rises and faster once it is up; it is held until the tub is empty or
    // nothing more leaves it.
    const float start = truck_.cargo();
    float least = start, still = 0;
    op_.WaitUntil(
        [&] {
            if (truck_.cargo() < least - 0.5f) {
                least = truck_.cargo();
                still = 0;
            } else {
                still += Time::Delta();
            }
            return truck_.cargo() < kEmpty || (still > kStillSeconds && truck_.TipperProgress() > 0.99f);
        },
        kTipSeconds);
    // A few crumbs may stay behind in the corners of the tub.
    const bool emptied = truck_.cargo() < std::max(kEmpty, kCrumbs * start);
    op_.hands.Key("Up", false);
    Lower();
    op_.hands.Key("S", false);
    return emptied;
}

void DumpTruckHands::Lower() {
    op_.Doing("lowering the body");
    op_.hands.Key("Down", true);
    // Until the body is back at rest, past its lowest: a body just off it still counts as tipping, and holds the
    // truck to its working pace.
    op_.WaitUntil([&] { return !truck_.IsTipping(); }, kLowerSeconds);
    op_.hands.Key("Down", false);
}

} // namespace bw::driver
