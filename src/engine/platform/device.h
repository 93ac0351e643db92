#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw {

/// What the game knows of the machine that it runs on.
namespace Device {

int SystemMemoryMb();
/// Its English name, such as "German".
std::string SystemLanguage();
/// The screen stays lit however long nobody touches it.
void KeepScreenAwake();

/// Hands a web or mail link to the system, and never to a shell. Any other link, or an empty one, opens nothing.
void OpenUrl(std::string_view url);

/// Fixes the facts that would make one run differ from another, and only logs the links that would be opened.
void Simulate(int memoryMb, std::string language);

} // namespace Device

/// "2026-07-01".
std::string ShortDateText(DateTime moment);
/// "12:00".
std::string ShortTimeText(DateTime moment);
/// "2026-07-01 12:00:00".
std::string LocalDateText(DateTime moment);
std::optional<DateTime> ParseLocalDateText(std::string_view text);

} // namespace bw
