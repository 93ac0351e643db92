#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

using Bytes = std::vector<std::uint8_t>;

/// The storage has failed. The message names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The persistent data folder: saves and preferences. Names are relative to it, and failures throw a `FileError`.
namespace Files {

/// The engine sets it as the application starts.
void SetFolder(std::string folder);
const std::string& Folder();
/// Where this user's system wants the game to keep its data.
std::string DefaultFolder();

bool Exists(std::string_view name);
Bytes Read(std::string_view name);
/// The names of the plain files in a folder, sorted. None when there is no such folder.
std::vector<std::string> List(std::string_view folder);

/// How much of a power cut a write has to survive.
enum class Durability { Cached, OnDisk };

/// Writes in place, so a failure can leave half a file.
void Write(std::string_view name, std::span<const std::uint8_t> content, Durability durability);
/// Writes a temporary and renames it: the file is either as it was or whole.
void Replace(std::string_view name, std::span<const std::uint8_t> content, Durability durability = Durability::OnDisk);
/// Replaces whatever bears the new name.
void Rename(std::string_view from, std::string_view to);
/// A file that is not there is no failure.
void Delete(std::string_view name);
/// With its parents. One that is there already is no failure.
void MakeFolder(std::string_view name);
/// Puts the data folder's own list of names on the disk.
void SyncFolder();

/// Calls `observer` with a file's name before each change to the storage, until the application ends or another is
/// set. What it throws fails that change: this is how a failing disk is rehearsed.
void ObserveChanges(std::function<void(std::string_view name)> observer);

} // namespace Files

} // namespace bw
