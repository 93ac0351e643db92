#include "driver/operator/mixer_hands.h"

#include "driver/operator/operator.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/machines/concrete/concrete_mixer.h"

namespace bw::driver {
namespace {

constexpr std::string_view kFillSwitch = "CementDistributor/Button";
constexpr float kLongestPour = 120; ///< Seconds, of a whole drum.

} // namespace

Vec3 MixerHands::PourPoint() const {
    const Vec3 point = machine_.dropper ? machine_.dropper->transform().position() : machine_.transform().position();
    return {point.x, 0, point.z};
}

float MixerHands::PourPointBehind() const {
    const Vec3 local = machine_.transform().InverseTransformPoint(
        machine_.dropper ? machine_.dropper->transform().position() : machine_.transform().position());
    return -local.z;
}

float MixerHands::DrumSize() const { return machine_.maxCargo * machine_.maxFillRatio; }

float MixerHands::Pour(const std::function<bool()>& enough) {
    const float before = machine_.cargo();
    op_.hands.Press("E");
    // A refused pour never starts; a started one runs until the place below is full or the drum is empty.
    const auto over = [&] { return !machine_.unloading && !machine_.isFinishing; };
    const bool ended = op_.WaitUntil([&] { return over() || enough(); }, kLongestPour);
    if (ended && !over()) {
        op_.hands.Press("E");
        op_.WaitUntil(over, kLongestPour);
    }
    return before - machine_.cargo();
}

void MixerHands::FillInBay() {
    op_.Doing("filling the mixer at the plant");
    if (!op_.WaitUntil([] { return Hands::CanTap(kFillSwitch); }, 10))
        throw CommandError("the plant's fill switch does not show in its bay");
    op_.hands.Tap(kFillSwitch);
    // The plant pours a thousand litres a second, and switches itself off once the drum or the stock is full.
    float last = -1;
    op_.WaitUntil(
        [&] {
            const bool still = machine_.cargo() == last;
            last = machine_.cargo();
            return still;
        },
        30);
    op_.Wait(0.5f);
}

} // namespace bw::driver
