#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class ChuteControl;
class ConcreteMixer;
class Vehicle;

/// One folding segment of a mixer's chute. Its first child is the mount for the pour point at its end.
class Chute : public Component {
public:
    Ref<ChuteControl> cc;
    Ref<Chute> next, prev;
    float closeAngle = 0, openAngle = 0; ///< Degrees below which it counts as closed, and above which as open.
    // Turned by hand, these say what it can do next. Measuring itself, they say what it is.
    bool close = true, open = false;
    bool measuresItself = false; ///< Something else turns it: it watches its angle until it has opened or closed.
    Ref<Transform> originalDir;  ///< Against which it measures.
    bool turnOffOnClose = true;  ///< Its box collider is off while it is closed.
    Ref<Animator> sibling;       ///< Of a part that shows while it is closed.

    float currentRotation = 0; ///< Degrees, in 0..180.

    /// Turns it by hand for one frame.
    void ApplyForce(float degreesPerSecond);
    void SetDropperPosition();
    void OnOff(bool on);

private:
    void OnStart() override;
    void OnFrame() override;

    void NoteClosing(float angle);
    void NoteOpening(float angle);
    void ShowSibling(bool show);

    Ref<ConcreteMixer> mainVehicle;
};

/// The base of a mixer's chute, which turns about its local z. It takes the player's input for the whole chute.
class ChuteControl : public Component {
public:
    Ref<Chute> last;                          ///< The segment that the player folds.
    float forceFactor = 1;                    ///< Degrees a second that it folds.
    float rotateForceFactor = 0;              ///< Degrees a second that the chute swings.
    float minRotation = -15, maxRotation = 0; ///< Degrees.
    std::string chuteRotationName, chuteOpenCloseName;

    Ref<Animator> animator;
    std::string DropCemantParameterName; ///< Its float that moves to one limit for work, and to the other for driving.
    float DropCementParameterSpeed = 1;
    float DropCementParameterUpLimit = 1, DropCementParameterDownLimit = 0;

    int currChuteIndex = 0;    ///< How many segments are open.
    float currentRotation = 0; ///< Degrees.
    bool DropCement = false;   ///< The mixer is in work mode.

    void ReceiveInput(const std::string& name, float value);
    void RotateChute(const std::string& name, float value);
    void OpenCloseChute(const std::string& name, float value);
    void Prepare();

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<Vehicle> vehicle;
    float swingInput = 0, foldInput = 0; ///< As held now, negated.
};

} // namespace bw
