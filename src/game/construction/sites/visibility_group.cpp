#include "game/construction/sites/visibility_group.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace bw {

VisibilityGroup::VisibilityGroup(const Transform& site, int rows, float spacing, float radius) : radius_(radius) {
    // Rows and columns are numbered around the centre, so an even count is not centred on the site.
    for (int k = 0; k < rows * rows; ++k) {
        const int column = k % rows - rows / 2;
        const int row = k / rows - rows / 2;
        centers_.push_back(site.TransformPoint({-spacing * float(column), 0, -spacing * float(row)}));
    }
}

bool VisibilityGroup::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    return std::ranges::any_of(centers_, [&](Vec3 centre) { return camera->Sees(centre, radius_); });
}

} // namespace bw
