#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

#include <map>

namespace bw {

/// A kind of scenery, as meshes for rising distances.
struct Prop {
    struct Level {
        MeshPtr mesh;
        float upTo = kInfinity; ///< Metres from the camera.
    };

    std::vector<Level> levels; ///< Beyond the last one's distance nothing is drawn.
    bool castsShadow = true;
};

/// Thousands of things that never move, at a few dozen bytes each. They are sorted into square cells, which are culled
/// whole, and all that show the same mesh are drawn at once.
class PropField : public Visual {
public:
    MaterialPtr material = Material::Default();

    /// Answers the number by which to place it.
    int AddKind(Prop prop);
    /// In the world, whatever the object's own pose.
    void Place(int kind, Vec3 position, float yaw, Vec3 scale = kOne, Color paint = kWhite);
    int placedCount() const { return placedCount_; }

    void Collect(DrawList& list) const override;

private:
    struct Placed {
        Affine frame;
        Color paint;
        int kind;
    };
    struct Cell {
        Bounds bounds;
        float reach = 0; ///< The furthest that any of its props is seen from.
        std::vector<Placed> props;
    };

    void Collect(const Cell& cell, float distanceScale, DrawList& list) const;

    std::vector<Prop> kinds_;
    std::map<std::pair<int, int>, Cell> cells_;
    int placedCount_ = 0;
};

} // namespace bw
