#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The read-only files that ship with the game: `data` beside the program, or `../share/brackwold` once installed.
namespace bw::DataFolder {

std::string PathOf(std::string_view relativePath);
/// Throws a `DataError` when the file cannot be read.
std::string Read(std::string_view relativePath);
/// The files under a folder, at any depth, that end in `extension`: relative to the data folder, and sorted.
std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension);

} // namespace bw::DataFolder
