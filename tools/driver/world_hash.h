#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace bw {
struct Pose;
class Rigidbody;
} // namespace bw

namespace bw::driver {

/// FNV-1a over the state of the world, a word at a time: two runs that end alike have equal hashes.
class WorldHash {
public:
    void Add(std::uint32_t word) { value_ = (value_ ^ word) * 0x100000001b3; }
    void Add(std::initializer_list<float> numbers) {
        for (const float number : numbers) Add(std::bit_cast<std::uint32_t>(number));
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

/// Every body's pose, in the order of the scenes; `each` is shown every body with its pose on the way.
void HashBodies(WorldHash& hash, const std::function<void(const Rigidbody&, const Pose&)>& each = {});
/// Every ground's heights, and the company's coins.
void HashCompany(WorldHash& hash);

} // namespace bw::driver
