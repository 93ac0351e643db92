#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"

#include <optional>

namespace bw {

class Decal;

/// All that one view shows, and all that throws a shadow into it. It holds no GL, and lasts for one picture.
class DrawList {
public:
    struct Item {
        MeshPtr mesh;
        const Material* material = nullptr;
        Affine frame;
        Color color = kWhite;
        Color paint = kWhite;
        Layer layer;
        bool castsShadow = true;
        bool shown = true; ///< Off for an item that only throws a shadow.
        // `Add` fills in the rest.
        bool inView = false;
        Bounds bounds;
    };

    /// The shadow map is a square `shadowRadius` metres from `shadowCenter` to each side, across the sun's rays; a
    /// radius of 0 gathers no shadows.
    DrawList(const View& view, Vec3 shadowCenter, float shadowRadius, Vec3 sunDirection);

    std::array<float, Layer::kCount> layerCullDistances{};

    /// Keeps the item only if it or its shadow can be seen.
    void Add(Item item);
    void Add(const Decal& decal) { decals_.push_back(&decal); }
    /// Whether anything within the box could be kept.
    bool Concerns(const Bounds& box) const { return frustum_.Touches(box) || ThrowsShadowIntoView(box); }

    const View& view() const { return view_; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<const Decal*>& decals() const { return decals_; }

private:
    bool ThrowsShadowIntoView(const Bounds& box) const;
    bool FallsOnTheShadowMap(const Bounds& box) const;
    bool IsTooFar(const Item& item) const;

    View view_;
    Frustum frustum_;
    Vec3 sunDirection_;
    Vec3 shadowCenter_;
    float shadowRadius_;
    std::vector<Item> items_;
    std::vector<const Decal*> decals_;
};

} // namespace bw
