#pragma once

#include "engine/platform/services/game_services_provider.h"
#include "engine/platform/services/service_screens.h"

/// A saved-game slot of the local game services: one file in the data folder that holds a short header of text (the
/// format's mark, when it was saved and how long it was played, its description) and then the slot's bytes.
namespace bw::LocalSlotFile {

/// `name` must be a safe file name. Throws a `FileError`.
void Write(std::string_view folder, std::string_view name, const GameServicesProvider::SlotUpdate& update,
           DateTime savedAt);
/// None when the slot is not there or is not one of ours.
std::optional<Bytes> ReadData(std::string_view folder, std::string_view name);
/// Those that can be read.
std::vector<ServiceScreens::Slot> ListNewestFirst(std::string_view folder);

} // namespace bw::LocalSlotFile
