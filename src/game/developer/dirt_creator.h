#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace bw {

/// A level builder's tool: raises heaps of dirt on a mesh that lies on its back, keeping each ring of the heap within
/// a greatest step of height from the one inside it.
class DirtCreator : public Component {
public:
    /// Something with the number of the vertex that it stands for.
    template <class T>
    struct IndexHolder {
        T obj;
        int index = 0;
    };

    MeshPtr mesh; ///< The object's own copy.
    float maxVertexHeightDelta = 0;

    /// A heap round the vertex nearest to a world point.
    void Add(Vec3 point, float height);

private:
    void OnStart() override;

    Vec3 ToMesh(Vec3 world) const;
    /// Settles the height of the group of entries from `start` to `end`, and of the rings outside it that it must
    /// lift so that no step is higher than `maxVertexHeightDelta`.
    void SolveGroup(std::vector<IndexHolder<Vec3>>& sorted, int start, int end, float height);
    void SetGroup(std::vector<IndexHolder<Vec3>>& sorted, int start, int end, float height);
};

} // namespace bw
