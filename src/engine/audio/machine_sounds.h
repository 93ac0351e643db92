#pragma once

#include "engine/audio/audio_clip.h"

/// The synthesised sounds of machines. Loops join seamlessly, so a source can repeat them for as long as it runs.
namespace bw::MachineSounds {

/// A diesel ticking over: a pulse for each firing, at `firingHertz`, muffled by the exhaust.
AudioClipPtr EngineIdle(float firingHertz);
/// The same engine pulling hard: rougher, with more of the intake's roar. Same length and pitch as the idle.
AudioClipPtr EngineLabour(float firingHertz);
/// The whine of a pump and the hiss of oil through valves, for rams and slewing.
AudioClipPtr Hydraulics();
/// A reversing alarm: a tone, and a pause as long as the tone.
AudioClipPtr ReversingBeep(float hertz = 1100);
/// A switch or a button of the interface.
AudioClipPtr Click();

} // namespace bw::MachineSounds
