/*
 * Makes a uniquely named folder under the system's temporary directory with mkdtemp, which fills
 * in the X's in place.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace bw {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "brackwold-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bw
