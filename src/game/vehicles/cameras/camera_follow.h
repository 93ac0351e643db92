#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bw {

class Camera;
class MeshRenderer;

/// A follow camera for scenes of their own: it trails its target with damping, waits behind a building that is in its
/// way, can be dragged round its target, and lets the player see through a building just in front of it.
class CameraFollow : public Component {
public:
    Ref<Transform> target;
    float distance = 10;      ///< Metres behind the target.
    float height = 5;         ///< Metres above it.
    float heightDamping = 1;  ///< The share of the way to its height covered a second.
    float wantedDistance = 0; ///< Towards which `distance` eases; 0 to leave it.
    float wantedFOV = 60;     ///< Degrees.
    bool FOVChange = false;   ///< Read by nothing: `wantedFOV` says whether the view widens.
    bool isStatic = false;    ///< Sits on the target and turns with it.

    bool isIn3D = false; ///< Dragged round the target.
    float _xSpeed = 1, _ySpeed = 1;
    bool invertX = false, invertY = false;

    Shader transparent = Shader::SeeThrough(); ///< For a building just in front of the camera.
    int orientation = 0;
    bool isMoving = true;
    float moveRotationAngel = 0; ///< The yaw at the last change of orientation.

    void Init(Object& followed) { target = followed.transform(); }
    void Set3D();
    void Unset3D() { isIn3D = false; }
    void OnRestart() { isIn3D = false; }
    /// Turns the camera round the target in orbit mode, by pixels.
    void OnDrag(float dx, float dy);
    /// Closer and wider, for a look at the target's surroundings.
    void SetFOVFix();
    void UnsetFOVFix();
    void changeOrientation(int newOrientation);
    void OnPress(bool /*pressed*/) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Follow();
    /// Whether the camera may move on, having looked behind itself for a building.
    bool MayMove(Vec3 targetPosition);
    Routine SeeThrough();
    void MakeSeeThrough(Ref<MeshRenderer> renderer);
    void RestoreShader();

    LayerMask layerMask;
    Ref<Camera> currentCam;
    float _x = 0, _y = 0; ///< The last drag's turn, in degrees.
    Vec3 _distanceVector; ///< From the target to the camera in orbit mode, before the turn.
    float oldHeight = 0, oldDistance = 0;
    bool cameraBlocked = false;
    Vec3 rayDirection; ///< Along which the camera found itself blocked.
    Shader oldShader;
    Ref<MeshRenderer> oldRenderer;
};

} // namespace bw
