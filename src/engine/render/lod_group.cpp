#include "engine/render/lod_group.h"

#include "engine/render/mesh_renderer.h"

namespace bw {

void LodGroup::SetLevels(std::vector<Level> levels) {
    for (const Level& level : levels_)
        for (const Ref<MeshRenderer> renderer : level.renderers)
            if (renderer && renderer->lodGroup_ == this) renderer->lodGroup_ = nullptr;

    levels_ = std::move(levels);
    for (int index = 0; index < Count(levels_); ++index) {
        for (const Ref<MeshRenderer> renderer : levels_[index].renderers) {
            if (!renderer) continue;
            if (renderer->lodGroup_ != this) renderer->lodLevels_ = 0;
            renderer->lodGroup_ = this;
            renderer->lodLevels_ |= 1u << index;
        }
    }
    RecalculateBounds();
}

void LodGroup::RecalculateBounds() {
    std::optional<Bounds> all;
    for (const Level& level : levels_) {
        for (const Ref<MeshRenderer> renderer : level.renderers) {
            if (!renderer || !renderer->mesh) continue;
            for (const Vec3 corner : renderer->mesh->bounds().Corners()) {
                const Vec3 local = transform().InverseTransformPoint(renderer->transform().TransformPoint(corner));
                if (all) all->Encapsulate(local);
                else all = Bounds{local, kZero};
            }
        }
    }
    localBounds_ = all.value_or(Bounds{});
}

int LodGroup::LevelFor(const View& view) const {
    const Vec3 size = Abs(localBounds_.size() * transform().worldScale());
    const float height =
        view.ScreenHeightOf(transform().TransformPoint(localBounds_.center), std::max({size.x, size.y, size.z}));
    int level = 0;
    while (level < Count(levels_) && height < levels_[level].screenHeight) ++level;
    return level;
}

} // namespace bw
