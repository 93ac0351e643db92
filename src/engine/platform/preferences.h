#pragma once

#include <string>
#include <string_view>

/// Small values that belong to the device, kept in a text file in the persistent data folder.
///
/// The file is written at the end of any tick in which a value has changed. A damaged one is reported and set aside.
/// A key that is missing, or holds another type, reads as the fallback.
namespace bw::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Writes now, if anything is unwritten. False when that fails.
bool Flush();
/// For the end of a tick. After a failure it waits for the next change before it tries again.
void FlushChanges();

} // namespace bw::Preferences
