#include "game/machines/concrete/concrete_stream.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kCutout = 0.002f;     ///< Of the material: how thin the stream's edge is.
constexpr float kTailClear = 0.1f;    ///< The falling concrete stops once the tail is this near the lip.
constexpr float kPauseMargin = 0.07f; ///< How far behind the lip a paused head waits.
constexpr float kPatternTurns = 4;    ///< Of the surface pattern along the chute.

} // namespace

void ConcreteStream::Show(MaterialPtr wetConcrete, float start) {
    if (wetConcrete) material = std::move(wetConcrete);
    material->SetFloat("_Cutout", kCutout);
    Restart(start);
}

void ConcreteStream::Restart(float start) {
    SetHead(start);
    SetTail(start);
}

bool ConcreteStream::PourCement(float end, float step) {
    const float now = head();
    if (now < end) SetHead(Clamp(now + step, 0, end));
    else if (now > end) SetHead(Clamp(now - step, end, 1));
    return head() == end;
}

bool ConcreteStream::StopPouringCement(float end, float step) {
    if (tail() >= end) {
        SetTail(1);
        return true;
    }
    SetTail(Clamp01(tail() + step));
    PourCement(end, step);
    return false;
}

bool ConcreteStream::ChangeCementSwitch(float start, float end, float step) {
    if (head() > end) SetHead(Clamp(head() + step, end, 1));
    if (tail() >= start) return true;
    SetTail(Clamp01(tail() + step));
    return false;
}

bool ConcreteStream::PauseCement(float end, float step) {
    if (head() <= end - kPauseMargin) return true;
    SetHead(Clamp01(head() - step));
    return false;
}

void ConcreteStream::CementFlow(float step) {
    const float offset = std::fmod(Clamp01(material->GetFloat("_FlowOffset") + step), 1.f);
    material->SetFloat("_FlowOffset", offset);
    material->SetFloat("_Offset", Clamp(kPatternTurns * offset, 0, kPatternTurns));
}

bool ConcreteStream::HasRunOut(float end) const { return tail() > end - kTailClear; }

} // namespace bw
