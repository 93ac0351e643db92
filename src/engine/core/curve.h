#pragma once

#include <initializer_list>
#include <vector>

namespace bw {

/// A function given by its values at a few points. It is level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };
    enum class Shape {
        Linear,
        Smooth, ///< Rounds the corners without overshooting a key.
    };

    Curve() = default;
    /// The keys are in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Linear) : keys_(std::move(keys)), shape_(shape) {}

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys_;
    Shape shape_ = Shape::Linear;
};

} // namespace bw
