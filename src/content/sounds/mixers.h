#pragma once

#include <string_view>

namespace bw {
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
} // namespace bw

/// The game's mixers, made on first use. The master mixer's levels are "Music", "Game" and "GUI", under which
/// "Outside" carries the world and "Engines" the machines; the ambience mixers play through "Ambience", within
/// "Outside".
namespace bw::sounds {

inline constexpr std::string_view kTownAmbience = "Town", kCountryAmbience = "Countryside", kForestAmbience = "Forest",
                                  kRiverAmbience = "River";

AudioMixer& MasterMixer();
/// One of the names above. Its level is "master".
AudioMixer& AmbienceMixer(std::string_view name);

/// For the sounds of the world: dirt, concrete, impacts.
AudioMixerGroup& WorldOutput();
/// For the machines' engines, alarms and hydraulics.
AudioMixerGroup& EngineOutput();
AudioMixerGroup& MusicOutput();
AudioMixerGroup& InterfaceOutput();

/// The cab closed round the driver: the world far and dull, the machine's own engine a little dulled.
AudioMixerSnapshot& InsideVehicleSnapshot();
/// Everything as it sounds.
AudioMixerSnapshot& OutsideVehicleSnapshot();

} // namespace bw::sounds
