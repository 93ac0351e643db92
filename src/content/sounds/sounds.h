#pragma once

#include "engine/audio/audio_clip.h"

/// The game's synthesised sounds, beyond the machines' own (engines, hydraulics, reversing alarms and clicks, which
/// are `MachineSounds`). Each is made once and shared. Those that loop join without a click.
namespace bw::sounds {

// Work on the sites.

/// Soil sliding off a blade or out of a bucket: a low rush with stones in it. Loops.
AudioClipPtr Dirt();
/// Wet concrete pouring down a chute: a thick, gurgling slosh. Loops.
AudioClipPtr Concrete();
/// Something heavy set down hard, or a machine bumping into the ground.
AudioClipPtr Impact();
/// Steel on steel: a bucket's teeth on a kerb, a hook on a load.
AudioClipPtr MetalClank();

// The town and the country around it.

/// The hum of a town at work: far traffic and a busy street. Loops.
AudioClipPtr TownAmbience();
/// Wind over open fields. Loops.
AudioClipPtr CountrysideAmbience();
/// Leaves in the wind, in a wood. Loops.
AudioClipPtr ForestAmbience();
/// Water running over stones. Loops.
AudioClipPtr RiverAmbience();
/// A short phrase of a songbird; the variants differ.
AudioClipPtr Birdsong(int variant);
inline constexpr int kBirdsongVariants = 3;
/// A dog barking twice, some way off.
AudioClipPtr DogBark();

/// A quiet tune behind the menus and the game. Loops.
AudioClipPtr Tune();

} // namespace bw::sounds
