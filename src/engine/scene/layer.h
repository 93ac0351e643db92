#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace bw {

/// One of 32 classes of object, by which cameras and physics pick and choose. The game says what they mean.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0;

    constexpr bool operator==(const Layer&) const = default;

    static std::optional<Layer> Named(std::string_view name);
    std::string_view name() const;
    void SetName(std::string_view name) const;
};

inline constexpr Layer kDefaultLayer{0};
/// Physics queries pass over this layer unless their mask names it.
inline constexpr Layer kIgnoreRaycastLayer{2};

/// A set of layers; empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1u << layer.index;
    }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace bw
