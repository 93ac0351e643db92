// Whether two pieces' outlines on the ground meet: side by side, end to end, and a corner over an edge when one lies
// turned, where neither middle lies over the other.

#include "driver/operator/outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::driver {
namespace {

/// A bundle 4 m long and 0.9 m wide, lying along the direction at so many degrees from z, its middle at x, z.
Outline Bundle(float x, float z, float degrees) {
    const float turned = degrees * kDegToRad;
    return {{x, 0, z}, {std::sin(turned), 0, std::cos(turned)}, 2, 0.45f};
}

TEST(OutlineTest, MeetsWhereTheOutlinesOverlapOrComeNearerThanTheGapAndNotElse) {
    constexpr float kGap = 0.3f;
    const struct {
        const char* what;
        Outline other;
        bool meets;
    } cases[] = {
        {"on top, square", Bundle(0, 0, 0), true},
        {"side by side, just clear of the gap", Bundle(1.21f, 0, 0), false},
        {"side by side, within the gap", Bundle(1.1f, 0, 0), true},
        {"end to end, clear", Bundle(0, 4.4f, 0), false},
        {"turned square across it, its end over the side", Bundle(2.4f, 1.5f, 90), true},
        // Neither middle lies over the other, though a corner comes down over the edge.
        {"turned a little, a corner over the side", Bundle(1.05f, 2.8f, 20), true},
        {"turned a little, well out beside it", Bundle(2.2f, 0, 20), false},
    };
    const Outline first = Bundle(0, 0, 0);
    for (const auto& c : cases) {
        EXPECT_EQ(first.Meets(c.other, kGap), c.meets) << c.what;
        EXPECT_EQ(c.other.Meets(first, kGap), c.meets) << c.what << ", seen from the other";
    }
}

} // namespace
} // namespace bw::driver
