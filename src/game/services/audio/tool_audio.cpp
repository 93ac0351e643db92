#include "game/services/audio/tool_audio.h"

#include "engine/audio/audio_source.h"

namespace bw {
namespace {

constexpr int kEvaluationsToStart = 3;        ///< A part must move for more evaluations than this to be heard.
constexpr float kEffectSpacingSeconds = 1.5f; ///< Between two start or stop sounds of a channel.

/// Each angle the short way round, so that one passing 0 degrees is not read as a whole turn.
Vec3 AngleChange(Vec3 from, Vec3 to) {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

} // namespace

Transform& ToolAudio::Watched() const { return processedTransform ? *processedTransform : transform(); }

void ToolAudio::OnStart() {
    mPrevEulerAngles = Watched().localEuler();
    mPrevPosition = Watched().localPosition();
}

void ToolAudio::OnFrame() {
    mTimer += Time::Delta();
    if (mTimer <= soundEvaluationTime) return;
    mTimer = 0;
    Evaluate();
}

void ToolAudio::Evaluate() {
    const Transform& part = Watched();
    if (rotationSource) {
        // Over the evaluation time rather than the time that really passed, which is at most a tick more.
        mAngularSpeed = Length(AngleChange(mPrevEulerAngles, part.localEuler())) / soundEvaluationTime;
        Sound({*rotationSource, rotationStartSound, rotationStopSound, minAngularSpeed, maxAngularSpeed,
               rotationMinPitch, rotationMaxPitch, rotationMinVolume, rotationMaxVolume},
              rotation_, mAngularSpeed);
        mPrevEulerAngles = part.localEuler();
    }
    if (translationSource) {
        mSpeed = Distance(mPrevPosition, part.localPosition()) / soundEvaluationTime;
        Sound({*translationSource, translationStartSound, translationStopSound, minSpeed, maxSpeed, translationMinPitch,
               translationMaxPitch, translationMinVolume, translationMaxVolume},
              translation_, mSpeed);
        mPrevPosition = part.localPosition();
    }
}

void ToolAudio::Sound(const Channel& channel, ChannelState& state, float speed) {
    state.effectTimer += soundEvaluationTime;
    if (speed <= channel.minSpeed) {
        Stop(channel, state);
        return;
    }
    state.mainTimer += soundEvaluationTime;
    // Half a step over, so that the sum of the steps does not miss by a rounding.
    const float startAfter = (kEvaluationsToStart + 0.5f) * soundEvaluationTime;
    if (state.mainTimer > startAfter && !state.isEnabled) Start(channel, state);
    const float t = InverseLerp(channel.minSpeed, channel.maxSpeed, speed);
    channel.source.volume = Lerp(channel.minVolume, channel.maxVolume, t);
    channel.source.pitch = Lerp(channel.minPitch, channel.maxPitch, t);
}

void ToolAudio::Start(const Channel& channel, ChannelState& state) {
    PlayEffect(channel.startSound, state);
    channel.source.Play();
    state.isEnabled = true;
    state.mainTimer = 0;
}

void ToolAudio::Stop(const Channel& channel, ChannelState& state) {
    state.mainTimer = 0;
    if (state.isEnabled) PlayEffect(channel.stopSound, state);
    if (channel.source.isPlaying()) channel.source.Stop();
    state.isEnabled = false;
}

void ToolAudio::PlayEffect(const AudioClipPtr& clip, ChannelState& state) {
    if (!clip || !effectSource || state.effectTimer <= kEffectSpacingSeconds) return;
    effectSource->PlayOneShot(clip);
    state.effectTimer = 0;
}

} // namespace bw
