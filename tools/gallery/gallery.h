#pragma once

#include "gallery/pages.h"

#include <string>
#include <vector>

namespace bw::gallery {

struct Settings {
    std::string outFolder;
    int width = 1280, height = 720;
    std::string page; ///< Empty for all of them.
};

/// Draws the pages with no display and saves their pictures. Returns the paths of the files written. Throws when a
/// page is unknown, the folder cannot be written, or there is no way to draw.
std::vector<std::string> DrawPages(const Settings& settings);

} // namespace bw::gallery
