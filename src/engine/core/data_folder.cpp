/*
 * Finds the program's data folder and reads or lists the files in it. Paths go in and come out
 * relative to that folder, so a result of List can be passed straight to Read.
 */
#include "engine/core/data_folder.h"

#include "engine/core/data_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bw::DataFolder {
namespace {

namespace fs = std::filesystem;

// Worked out on the first call and then kept, starting from the executable's real location, not
// the working directory.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programFolder / "data";
        return fs::exists(beside) ? beside : programFolder.parent_path() / "share/brackwold";
    }();
    return root;
}

} // namespace

std::string PathOf(std::string_view relativePath) { return Root() / relativePath; }

std::string Read(std::string_view relativePath) {
    std::ifstream file(PathOf(relativePath), std::ios::binary);
    if (!file) throw DataError(PathOf(relativePath) + ": cannot be read");
    return {std::istreambuf_iterator(file), {}};
}

std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension) {
    std::vector<std::string> files;
    // Given an error code, the iterator yields nothing for a missing folder where it would
    // otherwise throw.
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / relativeFolder, missingFolder))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            files.push_back(entry.path().lexically_relative(Root()));
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace bw::DataFolder
