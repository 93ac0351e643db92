#pragma once

#include "engine/scene/component.h"

#include <span>

namespace bw {

class LineRenderer;

/// The straps of a bed: lines from its anchors to the top corners of what it carries.
class CargoStraps {
public:
    /// Ties each anchor to the nearest of the four highest points, which are in the load's own space.
    void Bind(const RefList<LineRenderer>& anchors, Transform& load, std::span<const Vec3> points);
    void Unbind(const Transform& load);
    void Clear() { ends.clear(); }
    void Draw(const RefList<LineRenderer>& anchors);

private:
    struct End {
        Ref<LineRenderer> anchor;
        Ref<Transform> load;
        Vec3 point;
    };

    std::vector<End> ends;
    bool drawn = false;
};

} // namespace bw
