#pragma once

#include "engine/render/material.h"

namespace bw {

/// The concrete that runs down a chute. Its material shows the stretch between a tail and a head, each a share of the
/// chute's whole length. `end` is where the chute ends as it is unfolded now, and `step` how far to move in this frame.
class ConcreteStream {
public:
    /// Takes over the stream's material, with head and tail together at `start`, so that nothing shows.
    void Show(MaterialPtr wetConcrete, float start);
    void Restart(float start);

    /// Moves the head to the end. True once it is there.
    bool PourCement(float end, float step);
    /// Lets the tail run after the head. True once it has left the chute.
    bool StopPouringCement(float end, float step);
    /// Lets a head beyond the end run on, and the tail catch up with `start`. True once it has.
    bool ChangeCementSwitch(float start, float end, float step);
    /// Draws the head back from the lip. True once it is clear.
    bool PauseCement(float end, float step);
    /// Scrolls the surface.
    void CementFlow(float step);

    /// The tail is so near the lip that nothing falls any more.
    bool HasRunOut(float end) const;

    float head() const { return material->GetFloat("_FlowCutoff2"); }
    float tail() const { return material->GetFloat("_FlowCutoff"); }

private:
    void SetHead(float share) { material->SetFloat("_FlowCutoff2", share); }
    void SetTail(float share) { material->SetFloat("_FlowCutoff", share); }

    MaterialPtr material = Material::Make();
};

} // namespace bw
