#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <vector>

namespace bw {
class Object;
class Sun;
} // namespace bw

namespace bw::gallery {

/// The scene of one page: a yard on a meadow in the afternoon sun, under the sky, and the sights from which it is
/// pictured. It stands where the town does, far from the origin, so that the pictures show what the game will show.
class Stage {
public:
    /// Where a camera stands and what it looks at. The picture is saved as "<page>-<name>.png".
    struct Sight {
        std::string name;
        Vec3 eye;
        Vec3 target;
        float fieldOfView = 30; ///< Degrees, from bottom to top.
    };

    static constexpr Vec3 kCenter{4346, 55, 2506}; ///< The middle of the yard: the company's base.

    Stage();

    /// A new root at the middle of the yard, for a page to build on.
    Object& Place(std::string name, Vec3 offset = {}, float yaw = 0);
    /// In the world.
    void Look(Sight sight);
    /// Three quarters from the front on the sunny side, three quarters from behind on the shaded one, and a low view
    /// of the right side, each framing all that the subject shows. The subject faces +z.
    void LookAround(const std::string& prefix, Object& subject);

    const std::vector<Sight>& sights() const { return sights_; }

private:
    std::vector<Sight> sights_;
};

} // namespace bw::gallery
