#pragma once

#include "game/machines/loose/dragable_object.h"

#include <cstdint>

namespace bw {

class MeshRenderer;
class ParticleSystem;
class SnappableTarget;

/// A building element. On a hook it turns towards the nearest target that it fits; let go there, it becomes that
/// target.
class SnappableObject : public DragableObject {
public:
    float minDistToSnap = 0.5f;     ///< Metres.
    float minRotationToSnap = 0.5f; ///< Degrees. From 360 on, any rotation will do.
    float minDistToRotate = 8;      ///< Metres within which it is guided.
    Vec3 CoMOffset;
    Ref<MeshRenderer> matchReference; ///< The mesh by which targets are matched.
    Ref<ParticleSystem> sparkles;
    int queue = 0; ///< The stage of a kit that it belongs to.

    Ref<SnappableTarget> task;
    RefList<Object> targetPostions; ///< The targets that it fits, found when it is lifted.
    Ref<Object> snappedTarget;
    bool isActive = false; ///< Being guided.
    bool canSnapp = false;
    float currAngle = 0; ///< Degrees from the nearest target.

    void OnConnect(bool transport) override;
    void OnDisconnect() override;
    /// Begins the guidance, or ends it by snapping into `snappedTarget`.
    void ConnectObject(bool activate);
    void CanSnapp();
    void CantSnappAnymore();
    void Sparkle();
    void EndSparkling();
    /// For templates: adds whatever the element lacks of its bodies, its joint and its trigger.
    void SetUp();

protected:
    void InitMark(MapIconPoint& mark) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override { NoteSupport(contact); }
    void OnContactStay(const Contact& contact) override { NoteSupport(contact); }

private:
    void Guide();
    /// Keeps the frame of a contact that bears it up from below: the ground, the slab or a piece that it lies on.
    void NoteSupport(const Contact& contact);
    /// Whether something bore it up in this frame or the last.
    bool Supported() const;
    Ref<Object> FirstOpenTarget() const;
    void TurnTowards(const Transform& target, float distance);
    void OfferTargets();
    void Snap();
    void GiveUpTargets();

    std::int64_t supportedFrame_ = -2;
};

/// An element that looks packed until a hook lifts it.
class PackedSnappableObject : public SnappableObject {
public:
    RefList<Object> packedMeshes, unpackedMeshes;

    void ChangeMesh(bool showUnpacked);
    void OnConnect(bool transport) override;
    void OnDisconnect() override;

private:
    void OnCreate() override;
};

} // namespace bw
