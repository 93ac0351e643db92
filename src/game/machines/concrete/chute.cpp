// The mixer's chute: the base that swings it, and the segments that fold out one after another.
#include "game/machines/concrete/chute.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

constexpr float kStraight = 180; ///< Degrees: a segment turns between 0 and this.

} // namespace

// The segment.

void Chute::OnStart() {
    mainVehicle = GetInParents<ConcreteMixer>(Inactive::Include);
    if (sibling) {
        sibling->SetTrigger("startFromVisible");
        sibling->SetBool("show", true);
    }
    // A segment starts out closed, so its collider starts off if it is to be off while closed.
    OnOff(!turnOffOnClose);
}

void Chute::ApplyForce(float degreesPerSecond) {
    float step = degreesPerSecond * Time::Delta();
    if (currentRotation + step < 0 || currentRotation + step > kStraight) {
        // At a stop it cannot be pushed further; short of one, it stops there.
        if (currentRotation == 0 || currentRotation == kStraight) return;
        // The half it is in tells which stop is meant: at 175 a step of 10 is cut to 5, and at 4 a
        // step of -10 becomes -4.
        step = currentRotation > kStraight / 2 ? kStraight - currentRotation : -currentRotation;
    }
    currentRotation += step;
    transform().RotateLocal({-step, 0, 0});
    // Here open means that it can still open. Swapping the flags makes each crossing count once:
    // with openAngle at 90, going from 89 to 91 adds one to currChuteIndex and going on to 93 adds
    // nothing. The mixer's StreamEnd picks the stream's length by that count.
    if (currentRotation > openAngle && open) {
        close = true;
        open = false;
        if (cc) ++cc->currChuteIndex;
        SetDropperPosition();
    } else if (currentRotation <= openAngle && close) {
        close = false;
        open = true;
        if (cc) --cc->currChuteIndex;
        if (mainVehicle) mainVehicle->ResetDropperPosition();
    }
}

void Chute::SetDropperPosition() {
    if (mainVehicle && object().childCount() > 0) mainVehicle->SetDropperPosition(object().ChildAt(0).transform());
}

void Chute::OnOff(bool on) {
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(on);
}

void Chute::OnFrame() {
    if (!measuresItself || !originalDir) return;
    const float angle = Angle(originalDir->up(), transform().up());
    NoteClosing(angle);
    // NoteClosing may just have ended the measuring, and NoteOpening must not run after that.
    if (measuresItself) NoteOpening(angle);
}

void Chute::NoteClosing(float angle) {
    if (angle >= closeAngle) {
        close = false;
        OnOff(true);
        ShowSibling(false);
        return;
    }
    // A segment that starts closed stays under closeAngle for its first frames of opening.
    // Returning here keeps it measuring instead of ending the movement at once.
    if (close) return;
    close = true;
    ShowSibling(true);
    if (cc && prev) cc->last = prev;
    if (turnOffOnClose) OnOff(false);
    // The movement is over: the previous segment, if there is one, is now the one the player
    // folds, and this one stays idle until the flag is set again.
    measuresItself = false;
}

void Chute::NoteOpening(float angle) {
    if (angle > openAngle) {
        if (open) return;
        open = true;
        SetDropperPosition();
        if (cc) {
            ++cc->currChuteIndex;
            // The player's control moves outwards only to a segment that is still closed.
            if (next && next->close) cc->last = next;
        }
        measuresItself = false;
        return;
    }
    if (prev) prev->SetDropperPosition();
    else if (mainVehicle) mainVehicle->ResetDropperPosition();
    // Only a segment that had counted as open is taken off the count, and open is cleared next, so
    // later frames do not subtract again.
    if (open && cc) --cc->currChuteIndex;
    open = false;
}

void Chute::ShowSibling(bool show) {
    if (sibling) sibling->SetBool("show", show);
}

// The base.

void ChuteControl::OnEnable() {
    if (!vehicle) vehicle = GetInParents<Vehicle>(Inactive::Include);
    if (const Ref<QlEventStringFloat> steering = Named::SteeringEvent.Find())
        ListenWhileEnabled(steering->ev, this, &ChuteControl::ReceiveInput);
}

void ChuteControl::ReceiveInput(const std::string& name, float value) {
    // A control reports when it moves, so the chute keeps turning while one is held.
    if (name == "ChuteRotation") swingInput = -value;
    else if (name == "ChuteOpenClose") foldInput = -value;
}

void ChuteControl::RotateChute(const std::string& name, float value) {
    if (name != chuteRotationName) return;
    // With minRotation at -15, a step of -0.2 from -14.9 does nothing and the chute stays at
    // -14.9.
    const float step = Time::Delta() * value * rotateForceFactor;
    // A step that would pass a stop is dropped whole.
    if (currentRotation + step < minRotation || currentRotation + step > maxRotation) return;
    currentRotation += step;
    transform().RotateLocal({0, 0, step});
}

void ChuteControl::OpenCloseChute(const std::string& name, float value) {
    if (name == chuteOpenCloseName && last) last->ApplyForce(forceFactor * value);
}

void ChuteControl::Prepare() {
    if (animator) animator->SetBool("Prepare", true);
}

void ChuteControl::OnFrame() {
    if (vehicle && vehicle->IsDriven()) {
        if (swingInput != 0) RotateChute(chuteRotationName, swingInput);
        if (foldInput != 0) OpenCloseChute(chuteOpenCloseName, foldInput);
    } else {
        // Otherwise a control held when the player left would go on turning the chute once the
        // vehicle is driven again.
        swingInput = foldInput = 0;
    }
    if (animator && !DropCemantParameterName.empty()) {
        const float target = DropCement ? DropCementParameterUpLimit : DropCementParameterDownLimit;
        const float now = animator->GetFloat(DropCemantParameterName);
        const float step = DropCementParameterSpeed * Time::Delta();
        // Lands on the limit when it is within one step, so the value does not swing around it. At
        // the default speed and limits the whole change takes one second.
        animator->SetFloat(DropCemantParameterName,
                           std::abs(target - now) <= step ? target : now + (target > now ? step : -step));
    }
    // Goes false only when the segment in hand has none before it and its close flag is set. With
    // a segment in hand, this replaces each frame whatever Prepare set.
    if (animator && last) animator->SetBool("Prepare", last->prev || !last->close);
}

} // namespace bw
