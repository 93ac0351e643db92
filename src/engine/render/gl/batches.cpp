/*
 * Turns a draw list into instanced draw calls. Each item is split into a solid and a see-through
 * part, which become pieces for the shadow, solid and blended passes. Pieces are put in order, and
 * neighbours with equal keys are joined into one batch. All batches, decals included, index the
 * one `instances` array.
 */
#include "engine/render/gl/batches.h"

#include "engine/render/decal.h"

namespace bw::gl {
namespace {

/// Some of one item's triangles.
struct Piece {
    Batch batch;
    const DrawList::Item* item;
    float distance;
};

// Holds what the instances of one draw call must share; frame, color and paint may differ.
// Mirroring counts because it reverses the winding of the triangles.
auto KeyOf(const Batch& batch) {
    return std::tuple{batch.mesh, batch.material, batch.mirrored, batch.firstIndex, batch.indexCount};
}

/// Wide things, like the ground, lie behind the rest, and under what is laid over them.
std::pair<int, float> LikelyDepth(const Piece& piece) {
    constexpr float kWide = 30; // Metres.
    constexpr int kBehindAll = 1000;
    const bool wide = LengthSquared(piece.item->bounds.extents) > Square(kWide);
    // Rising order draws the 0 of ordinary things first. Among wide ones a `depthBias` of 1 gives
    // 999, ahead of the 1000 of a bias of 0.
    return {wide ? kBehindAll - piece.batch.material->depthBias : 0, piece.distance};
}

/// Brings like pieces together, where the first of them stands.
void GroupAlike(std::vector<Piece>& pieces) {
    // Maps a key to its group's index. Groups are numbered by first appearance, so A B A C becomes
    // A A B C, and the map's own order, which rests on addresses, does not matter.
    std::map<decltype(KeyOf(Batch{})), std::size_t> groupOf;
    std::vector<std::vector<Piece>> groups;
    for (const Piece& piece : pieces) {
        const auto [entry, isNew] = groupOf.try_emplace(KeyOf(piece.batch), groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(piece);
    }
    pieces.clear();
    for (const std::vector<Piece>& group : groups) pieces.insert(pieces.end(), group.begin(), group.end());
}

/// Joins neighbours that are alike.
std::vector<Batch> Join(const std::vector<Piece>& pieces, Vec3 eye, std::vector<Instance>& instances) {
    std::vector<Batch> batches;
    for (const Piece& piece : pieces) {
        // Only a change of key starts a batch, so order is kept: A A B A gives three batches of 2,
        // 1 and 1 instances.
        if (batches.empty() || KeyOf(batches.back()) != KeyOf(piece.batch))
            batches.emplace_back(piece.batch).firstInstance = Count(instances);
        ++batches.back().instanceCount;
        instances.push_back({piece.item->frame, piece.item->color, piece.item->paint});
        // The clip matrix only rotates and projects, so the eye is taken off here. Small numbers
        // also keep their precision far from the world's origin.
        instances.back().frame.origin -= eye;
    }
    return batches;
}

std::vector<Piece> Receivers(const Decal& decal, const std::vector<Piece>& solid) {
    const Bounds reach = Bounds::FromMinMax({-1, -1, 0}, kOne).Transformed(FrameOf(decal));
    std::vector<Piece> receivers;
    std::copy_if(solid.begin(), solid.end(), std::back_inserter(receivers), [&](const Piece& piece) {
        return !decal.ignoreLayers.Has(piece.item->layer) && piece.item->bounds.Intersects(reach);
    });
    return receivers;
}

} // namespace

Affine FrameOf(const Decal& decal) {
    const Pose pose = decal.transform().pose();
    return Affine::Of(pose.position, pose.rotation, {decal.size.x / 2, decal.size.y / 2, decal.range});
}

Batches::Batches(const DrawList& list, Programs& programs, Uploads& uploads) {
    const Vec3 eye = list.view().pose.position;
    std::vector<Piece> shadowPieces, solidPieces, blendedPieces;
    for (const DrawList::Item& item : list.items()) {
        const MeshBuffers& mesh = uploads.Of(item.mesh);
        const SurfaceTraits& traits = programs.TraitsOf(item.material->shader);
        const bool allBlended = traits.blended || item.color.a < 1;
        // A mesh keeps its solid triangles first. With 240 solid indices out of 300, a shader with
        // finishes draws 240 as solid and the 60 from index 240 as blended; a color alpha of 0.5
        // makes all 300 blended.
        const int solidCount = allBlended ? 0 : traits.finishes ? mesh.solidIndexCount : mesh.indexCount;
        const bool mirrored = item.frame.Determinant() < 0;
        const float distance = Distance(item.bounds.center, eye);

        const Piece solidPart{{&mesh, item.material, mirrored, 0, solidCount}, &item, distance};
        // Does not ask for `inView`, since an item out of sight can still throw a shadow into the
        // picture.
        if (solidCount > 0 && item.castsShadow) shadowPieces.push_back(solidPart);
        if (solidCount > 0 && item.inView) solidPieces.push_back(solidPart);
        if (solidCount < mesh.indexCount && item.inView)
            blendedPieces.push_back(
                {{&mesh, item.material, mirrored, solidCount, mesh.indexCount - solidCount}, &item, distance});
    }

    std::ranges::stable_sort(solidPieces, {}, LikelyDepth);
    // Bias decides first, then the negated distance: at equal bias, 50 m sorts as -50 and comes
    // before 10 m. These pieces are not grouped afterwards, as that would break the order from far
    // to near.
    std::ranges::stable_sort(blendedPieces, {}, [](const Piece& piece) {
        return std::pair{piece.batch.material->depthBias, -piece.distance};
    });
    GroupAlike(solidPieces);
    GroupAlike(shadowPieces);

    shadows = Join(shadowPieces, eye, instances);
    solid = Join(solidPieces, eye, instances);
    blended = Join(blendedPieces, eye, instances);
    // Each decal gets an entry, even an empty one, so the indices match `list.decals()`. Receivers
    // keep the grouped order of `solidPieces`, so like ones still join.
    for (const Decal* decal : list.decals()) decals.push_back(Join(Receivers(*decal, solidPieces), eye, instances));
}

} // namespace bw::gl
