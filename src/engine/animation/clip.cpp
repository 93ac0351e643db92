/*
 * Turns points of normalised time into writes to the scene. Sample runs every track in the order
 * added, even outside its span, so of two tracks on one field the later wins; RaiseEvents handles
 * the events separately.
 */
#include "engine/animation/clip.h"

namespace bw {

Clip& Clip::Drive(std::function<void(float)> write, ClipSpan span) {
    tracks_.emplace_back([write = std::move(write), span](float point) {
        // Testing the end first lets a span of no length finish on 1.
        write(point >= span.end ? 1 : Eased(span.ease, InverseLerp(span.begin, span.end, point)));
    });
    return *this;
}

Clip& Clip::Move(Ref<Transform> target, Vec3 fromLocal, Vec3 toLocal, ClipSpan span) {
    return Drive([=](float t) { target->SetLocalPosition(LerpUnclamped(fromLocal, toLocal, t)); }, span);
}

Clip& Clip::Turn(Ref<Transform> target, Vec3 fromEuler, Vec3 toEuler, ClipSpan span) {
    return Drive([=](float t) { target->SetLocalEuler(LerpUnclamped(fromEuler, toEuler, t)); }, span);
}

Clip& Clip::Scale(Ref<Transform> target, Vec3 from, Vec3 to, ClipSpan span) {
    return Drive([=](float t) { target->SetLocalScale(LerpUnclamped(from, to, t)); }, span);
}

Clip& Clip::Activate(Ref<Object> target, ClipSpan span) {
    // Drive gets its default span here, the whole clip, so the value it hands over is the point
    // itself.
    return Drive([=](float point) { target->SetActive(point >= span.begin && point <= span.end); });
}

Clip& Clip::OnPassing(float normalizedTime, std::function<void()> action) {
    events_.push_back({normalizedTime, std::move(action)});
    return *this;
}

float Clip::PointAt(float normalizedTime) const { return loops ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime); }

void Clip::Sample(float point) const {
    for (const auto& track : tracks_) track(point);
}

void Clip::RaiseEvents(float from, float to, bool fromStart) const {
    for (const ClipEvent& event : events_) {
        // In a loop, the event's occurrence that lies nearest to this stretch.
        const float time = event.time + (loops ? std::round(to - event.time) : 0);
        const bool passed = time >= std::min(from, to) && time <= std::max(from, to);
        // An event exactly at the start already ran when the previous stretch ended there. In a
        // loop, going from 0.95 to 1.15 passes an event at 0.1 as 1.1.
        if (passed && (time != from || fromStart)) event.action();
    }
}

} // namespace bw
