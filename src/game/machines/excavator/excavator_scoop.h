#pragma once

#include "game/vehicles/tools/tool.h"

namespace bw {

class BuildingGround;
class Decal;
class Excavator;
class IResourceContainer;
class Mesh;
class MeshMixer;
class ParticleSystem;
class Product;

/// The excavator's bucket. It holds dirt, in the ground's own units, and pours what its tilt cannot keep onto the pit
/// or into the container below. A tilt of 0 has the opening face up.
class ExcavatorScoop : public Tool {
public:
    float capacity = 0;
    Ref<MeshMixer> meshMixer; ///< The visible load.
    /// The bucket holds nothing without two of each.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<float> quantityFactors;
    bool isEnabled = true;

    Ref<Transform> angleMesureTransform; ///< Faces out of the opening.
    /// The pour table: falling tilts, the share of a load that stays at each, and the amount of one pour.
    std::vector<float> dropAngles, dropToQuantityFactors, dropSpeeds;
    int updatesPerAngleRefresh = 10, updatesPerDropRefresh = 10; ///< Frames.

    Ref<Transform> endOfScoop;     ///< Dirt falls from here,
    float dropHeightOffset = 0.2f; ///< or so many metres below.
    LayerMask groundDetectMask;
    float dropRadious = 0;
    bool useRevers2 = true;          ///< Dirt spreads into a heap.
    float tipperDropFactor = 0.001f; ///< The share of a pour that a container is offered.
    float groundDropFactor = 2;      ///< Thins the stream of a pour that a container turns away.
    Ref<ParticleSystem> dropParticleSystem;
    Ref<Transform> shovelProjector; ///< Marks where the dirt will fall.

    Ref<Collider> meshCol;
    RefList<Collider> digColliders; ///< Get the bucket's layer back with it.
    std::string workingLayerName, ignoreGroundLayerName;
    Ref<Excavator> excavator;

    Ref<Product> currentProduct;
    int building = 0;       ///< The id of the site that was dug last.
    float lastAngle = 1000; ///< The tilt as last measured, in degrees.
    bool paused = false;
    bool workingZone = false;

    float curQuantity() const { return quantity; }
    /// There is no upper bound: a ploughing bucket heaps up.
    void SetCurQuantity(float value);
    /// Too little dirt to count, so the hook may be used.
    bool IsNearlyEmpty() const;
    /// False when there is neither a pit nor a container below.
    bool Drop(float amount);
    void CantDrop(float /*amount*/) {}

    bool IsInGround() const { return object().layer() == ignoreGroundLayer; }
    /// Lets the bucket pass through the soil.
    void EnterGround();
    /// Makes it solid again.
    void ChangeLayers();
    void ResetLayers();

    void RecordContact(const Contact& contact);
    void ClearContacts() { collisions.clear(); }
    bool canMoveInDirection(Vec3 dir) const;

    /// What lies under the bucket.
    template <class T>
    Ref<T> RayCastGround() const {
        const Ref<Object> below = ObjectBelow();
        return below ? below->GetInParents<T>() : nullptr;
    }

    void OnDisconnect() override;
    void LoadData(const PlacedObjectData& god) override;
    PlacedObjectData SaveData() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactEnter(const Contact& contact) override { RecordContact(contact); }
    void OnContactStay(const Contact& contact) override { RecordContact(contact); }

    void AimProjector();
    void PourSurplus();
    void MeasureTilt();
    float PourOnto(BuildingGround& ground, float amount);
    void ShowPour(float amount);
    Ref<Object> ObjectBelow() const;
    void SetBucketLayer(Layer layer);
    void SetWorkingZone(bool inside);

    float quantity = 0;
    float dropToQuantityFactor = 1, dropToQuantitySpeed = 0; ///< The pour table at the present tilt.
    float dropParticleStartEmitionRate = 0;
    Layer defaultLayer, workingLayer, ignoreGroundLayer;
    Ref<Decal> shovelProjectorProj;
    std::vector<Vec3> collisions; ///< The normals of this frame's contacts.
};

} // namespace bw
