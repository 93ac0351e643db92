#include "engine/render/lod_group.h"

#include "engine/core/per_app.h"
#include "engine/modelling/model.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <array>
#include <map>

namespace bw {
namespace {

/// Simplifying is slow, and every instance of a template would ask again. A mesh's version names its shape.
struct CoarseMeshes {
    std::map<std::pair<std::uint64_t, float>, MeshPtr> meshes;
    std::map<std::uint64_t, MeshPtr> drawn; ///< By hand, whatever the share.
};

/// Under this in two of its three sizes, a part is thin: a rod, a hose, a lamp.
constexpr float kThinPart = 0.3f; ///< Metres.

bool IsThin(Vec3 size) {
    std::array sizes{size.x, size.y, size.z};
    std::ranges::sort(sizes);
    return sizes[1] < kThinPart;
}

MeshPtr CoarseCopy(const Mesh& mesh, float share) {
    CoarseMeshes& known = PerApp<CoarseMeshes>();
    if (const auto drawn = known.drawn.find(mesh.version()); drawn != known.drawn.end()) return drawn->second;
    MeshPtr& coarse = known.meshes[{mesh.version(), share}];
    if (!coarse) coarse = Simplified(mesh, share);
    return coarse;
}

} // namespace

void LodGroup::SetLevels(std::vector<Level> levels) {
    for (const Level& level : levels_)
        for (const Ref<MeshRenderer> renderer : level.renderers)
            if (renderer && renderer->lodGroup_ == this) renderer->lodGroup_ = nullptr;

    levels_ = std::move(levels);
    shadowLevel_ = -1;
    for (int index = 0; index < Count(levels_); ++index) {
        if (!levels_[index].renderers.empty()) shadowLevel_ = index;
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

void SetCoarseTwin(const Mesh& mesh, MeshPtr coarse) { PerApp<CoarseMeshes>().drawn[mesh.version()] = std::move(coarse); }

LodGroup& AddCoarseLevel(Object& root, float share, float fineHeight, float coarseHeight) {
    LodGroup::Level fine{fineHeight, {}}, coarse{coarseHeight, {}};
    for (const Ref<MeshRenderer> renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->mesh) continue;
        // Simplifying would tear a texture's mapping apart, so such a mesh, which is seldom large, serves at both.
        if (!renderer->mesh->uvs.empty()) {
            fine.renderers.push_back(renderer);
            coarse.renderers.push_back(renderer);
            continue;
        }
        // A rod, a hose or a leg is under a pixel thick where the coarse level shows, and its shadow under a texel of
        // the map, which it throws from that level: it costs a draw call in each pass for nothing.
        if (IsThin(renderer->mesh->bounds().size() * renderer->transform().worldScale())) {
            fine.renderers.push_back(renderer);
            continue;
        }
        MeshRenderer& twin =
            renderer->object().Add<MeshRenderer>(CoarseCopy(*renderer->mesh, share), renderer->material);
        twin.color = renderer->color;
        twin.paint = renderer->paint;
        twin.castsShadow = renderer->castsShadow;
        fine.renderers.push_back(renderer);
        coarse.renderers.push_back(twin);
    }
    LodGroup& group = root.GetOrAdd<LodGroup>();
    group.SetLevels({std::move(fine), std::move(coarse)});
    return group;
}

} // namespace bw
