#include "driver/operator/dump_truck_hands.h"

#include "driver/operator/operator.h"
#include "game/machines/trucks/dump_truck.h"

namespace bw::driver {
namespace {

constexpr float kEmpty = 1;         ///< Units left in a tub that counts as emptied.
constexpr float kTipSeconds = 30;   ///< At most, to tip out a full load.
constexpr float kLowerSeconds = 15; ///< At most, to bring the body down.

} // namespace

bool DumpTruckHands::TipOut() {
    op_.Doing("tipping the load out");
    // The body stands still while the truck does; a tipping body on the move would spill on the road.
    op_.WaitUntil([&] { return truck_.GetSpeed() < 0.2f; }, 10);
    // "Tipper" is zeroed each frame, so the key is held for as long as the body should rise.
    op_.hands.Key("Up", true);
    const bool emptied = op_.WaitUntil([&] { return truck_.cargo() < kEmpty; }, kTipSeconds);
    op_.hands.Key("Up", false);
    Lower();
    return emptied;
}

void DumpTruckHands::Lower() {
    op_.Doing("lowering the body");
    op_.hands.Key("Down", true);
    op_.WaitUntil([&] { return truck_.TipperProgress() <= 0.01f; }, kLowerSeconds);
    op_.hands.Key("Down", false);
}

} // namespace bw::driver
