/*
 * Reads the options, has the pages drawn and prints the path of each picture on a line of its own.
 * Errors go to the other stream with a failing exit code, so the standard output can be piped as a
 * list of files.
 */
#include "app/screen_size.h"
#include "gallery/gallery.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Draws the models and screens of the game into pictures, to be looked at before they are shipped.
int main(int argc, char** argv) {
    bw::gallery::Settings settings;
    std::string size = "1280x720";

    CLI::App options("brackwold-gallery: pictures of the game's models and screens, drawn with no display.");
    options.add_option("--out", settings.outFolder, "The folder for the pictures")->type_name("DIR")->required();
    options.add_option("--size", size, "Of each picture, in pixels")->type_name("WxH")->capture_default_str();
    options.add_option("--page", settings.page, "Only this page")->type_name("NAME");
    // This macro returns from `main` by itself, on a bad option as on `--help`, before anything is
    // drawn.
    CLI11_PARSE(options, argc, argv);

    try {
        std::tie(settings.width, settings.height) = bw::ParseScreenSize(size);
        // The paths come back together at the end, so a failure part way prints none, even if some
        // pictures are already saved.
        for (const std::string& path : bw::gallery::DrawPages(settings)) std::cout << path << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "brackwold-gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
