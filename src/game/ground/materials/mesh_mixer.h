#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace bw {

class BoxCollider;
class MeshRenderer;

/// Shows how full a bucket, a bed or a skip is, by a mesh that lies between an empty and a full shape.
class MeshMixer : public Component {
public:
    MeshPtr meshA;                ///< Full.
    MeshPtr meshB;                ///< Empty, with the same vertices in the same order.
    Ref<MeshRenderer> meshFilter; ///< Shows the blend.
    bool isScalable = false;      ///< The object's scale follows the fill too.
    Vec3 scaleA = kOne, scaleB = kOne;
    Ref<BoxCollider> collider; ///< Its height, along local z, follows `meshBfactor`.

    float quantity = 0; ///< The fill, in 0..1.
    float meshBfactor = 0;

    void SetMeshes(MeshPtr full, MeshPtr empty);
    void UpdateMesh();
    void UpdateCollider();

private:
    void OnStart() override;
    bool HasShapes() const;
    void OnFrame() override;

    MeshPtr shown;
    float startColliderPosition = 0;
    float startColliderZheight = 0;
    float lastQuantity = -1;
    float lastBfactor = -1;
    int refreshesSinceNormals = 0;
};

} // namespace bw
