#include "engine/render/draw_list.h"

namespace bw {
namespace {

/// Of the view's height: about two pixels.
constexpr float kSmallestVisibleShare = 0.003f;
/// Below this share a thing's shadow is a few texels of the map, mostly lost under the larger shadows around it,
/// while each such caster costs a draw call of the shadow pass.
constexpr float kSmallestShadowShare = 0.025f;

} // namespace

DrawList::DrawList(const View& view, Vec3 shadowCenter, float shadowRadius, Vec3 sunDirection)
    : view_(view), frustum_(view), sunDirection_(sunDirection), shadowCenter_(shadowCenter),
      shadowRadius_(shadowRadius) {}

void DrawList::Add(Item item) {
    if (!item.mesh || item.mesh->triangles.empty() || !IsFinite(item.frame.origin)) return;
    item.bounds = item.mesh->bounds().Transformed(item.frame);
    if (IsTooFar(item)) return;
    item.inView = item.shown && frustum_.Touches(item.bounds);
    item.castsShadow = item.castsShadow && ThrowsShadowIntoView(item.bounds) &&
                       view_.ScreenHeightOf(item.bounds.ClosestPoint(view_.pose.position), Length(item.bounds.size())) >=
                           kSmallestShadowShare;
    if (item.inView || item.castsShadow) items_.push_back(std::move(item));
}

bool DrawList::IsTooFar(const Item& item) const {
    const Vec3 nearest = item.bounds.ClosestPoint(view_.pose.position);
    const float limit = layerCullDistances[item.layer.index];
    if (limit > 0 && DistanceSquared(nearest, view_.pose.position) > Square(limit)) return true;
    return view_.ScreenHeightOf(nearest, Length(item.bounds.size())) < kSmallestVisibleShare;
}

bool DrawList::ThrowsShadowIntoView(const Bounds& box) const {
    if (shadowRadius_ <= 0 || !FallsOnTheShadowMap(box)) return false;
    // A load hangs well above the ground that its shadow falls on.
    constexpr float kLeastDrop = 12, kLowestSun = 0.2f;
    const float drop = box.size().y + kLeastDrop;
    Bounds swept = box;
    swept.Encapsulate(Bounds{box.center + sunDirection_ * (drop / std::max(-sunDirection_.y, kLowestSun)), box.extents});
    return frustum_.Touches(swept);
}

bool DrawList::FallsOnTheShadowMap(const Bounds& box) const {
    // Seen along the sun's rays, the box must overlap the map's square: whatever lies beside it draws nothing there.
    const Quat sun = Quat::Look(sunDirection_);
    const Vec3 offset = box.center - shadowCenter_;
    for (const Vec3 axis : {sun * kRight, sun * kUp}) {
        const Vec3 reach = Abs(axis) * box.extents;
        if (std::abs(Dot(offset, axis)) > shadowRadius_ + reach.x + reach.y + reach.z) return false;
    }
    return true;
}

} // namespace bw
