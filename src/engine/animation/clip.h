#pragma once

#include "engine/animation/easing.h"
#include "engine/scene/object.h"

#include <functional>

namespace bw {

/// The part of a clip, in normalised time, over which one of its tracks moves.
struct ClipSpan {
    float begin = 0;
    float end = 1;
    Ease ease = Ease::Linear;
};

/// A motion: tracks that write the scene for any point of normalised time, and events on the way. The calls chain.
class Clip {
public:
    float length = 1; ///< Seconds.
    bool loops = false;

    /// Hands `write` the progress through `span`, in 0..1: for any field at all.
    Clip& Drive(std::function<void(float)> write, ClipSpan span = {});
    Clip& Move(Ref<Transform> target, Vec3 fromLocal, Vec3 toLocal, ClipSpan span = {});
    /// Blends the angles themselves, so a turn may exceed half a circle.
    Clip& Turn(Ref<Transform> target, Vec3 fromEuler, Vec3 toEuler, ClipSpan span = {});
    Clip& Scale(Ref<Transform> target, Vec3 from, Vec3 to, ClipSpan span = {});
    /// Active within the span, its ends included, and inactive outside it.
    Clip& Activate(Ref<Object> target, ClipSpan span = {});
    /// Runs when playback passes that point, in either direction.
    Clip& OnPassing(float normalizedTime, std::function<void()> action);

    /// Where in 0..1 a playback time lies: wrapped if the clip loops, else clamped.
    float PointAt(float normalizedTime) const;
    void Sample(float point) const;
    /// Runs the events after `from` up to `to`; with `fromStart`, also one exactly at `from`.
    void RaiseEvents(float from, float to, bool fromStart) const;

private:
    struct ClipEvent {
        float time;
        std::function<void()> action;
    };

    std::vector<std::function<void(float)>> tracks_;
    std::vector<ClipEvent> events_;
};

} // namespace bw
