/*
 * Plays sounds when colliders touch or leave this object, all through the one `AudioSource` found
 * on it at creation. Each contact is matched by layer and tag against `layerAudioTriggers`; one
 * that matches nothing gets the default sound on entry and none on exit. Without a source both
 * directions do nothing.
 */
#include "game/services/audio/collision_triggered_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace bw {

void CollisionTriggeredAudio::OnCreate() { mAudioSource = Get<AudioSource>(); }

void CollisionTriggeredAudio::OnContactEnter(const Contact& contact) {
    if (contact.other) ContactStarted(*contact.other);
}

void CollisionTriggeredAudio::OnContactExit(const Contact& contact) {
    if (contact.other) ContactEnded(*contact.other);
}

// The layer and the tag must both fit, and an empty trigger tag accepts any tag.
bool CollisionTriggeredAudio::Matches(const LayerAudioTrigger& trigger, const Collider& other) {
    return trigger.layers.Has(other.object().layer()) && (trigger.tag.empty() || other.object().tag == trigger.tag);
}

void CollisionTriggeredAudio::ContactStarted(const Collider& other) {
    if (!mAudioSource) return;
    AudioSource& source = *mAudioSource;
    bool matched = false;
    for (const LayerAudioTrigger& trigger : layerAudioTriggers) {
        if (!Matches(trigger, other)) continue;
        // Set before the clip and playback checks, so a contact that matches but makes no sound
        // does not fall through to the default.
        matched = true;
        // What is still sounding from an earlier contact is not doubled.
        if (!trigger.enterClip || source.isPlaying()) continue;
        // A loop has to be the source's own clip to repeat until `ContactEnded` stops it; a
        // one-shot leaves `clip` and `loop` untouched.
        if (trigger.isLooped) {
            source.loop = true;
            source.clip = trigger.enterClip;
            source.Play();
        } else {
            source.PlayOneShot(trigger.enterClip);
        }
    }
    // Unlike the trigger clips, this one is played over whatever the source is already sounding.
    if (!matched && defaultCollisionSound) source.PlayOneShot(defaultCollisionSound);
}

void CollisionTriggeredAudio::ContactEnded(const Collider& other) {
    if (!mAudioSource) return;
    AudioSource& source = *mAudioSource;
    const auto matches = [&other](const LayerAudioTrigger& trigger) { return Matches(trigger, other); };
    // The end of a contact that no trigger knows must not stop a sound that another contact
    // started.
    if (std::ranges::none_of(layerAudioTriggers, matches)) return;
    // Silence what the contact started before the exit sound, which would otherwise be cut off as it begins.
    source.Stop();
    // Every matching trigger with an exit clip is played, one over another; a looped trigger ends
    // in silence even if it has one.
    for (const LayerAudioTrigger& trigger : layerAudioTriggers)
        if (matches(trigger) && trigger.exitClip && !trigger.isLooped) source.PlayOneShot(trigger.exitClip);
}

} // namespace bw
