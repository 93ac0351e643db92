#pragma once

#include "driver/driver.h"

#include <random>

namespace bw::driver {

/// A player who knows nothing of the game: taps whatever is shown and anywhere else, drags fingers, holds and presses
/// keys, works a controller, types and tilts, at random. Everything goes through `Hands` and the input's SDL events.
class RandomHands {
public:
    RandomHands(Driver& driver, std::uint64_t seed);
    RandomHands(const RandomHands&) = delete;
    RandomHands& operator=(const RandomHands&) = delete;
    ~RandomHands();

    /// One deed, then a random pause; a few ticks at the least.
    void Act();
    /// Lets go of every key, finger and stick.
    void LetGo();

private:
    struct HeldFinger {
        int id;
        Vec2 at;
        double until; ///< Game seconds.
    };
    struct HeldKey {
        std::string name;
        double until;
    };

    void TapControl();
    void TapAnywhere();
    void PutFingerDown();
    void HoldKey();
    void PressKey();
    void WorkPad();
    void TypeText();
    void SwitchHands();
    void Tilt();
    /// Moves the fingers that are down a little, and lifts those whose time is up, as it lets go of keys.
    void MoveAndLift();

    Vec2 AnyPixel();
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    template <class Range>
    const auto& Pick(const Range& items) {
        return items[Below(int(std::size(items)))];
    }

    Driver& driver_;
    std::mt19937_64 random_;
    std::vector<HeldFinger> fingers_;
    std::vector<HeldKey> keys_;
};

} // namespace bw::driver
