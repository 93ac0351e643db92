/*
 * Turns the command line into window and game settings, then plays until the window closes; an
 * exception on the way becomes a line on stderr and a failing exit code.
 */
#include "app/game_loop.h"
#include "app/screen_size.h"
#include "engine/platform/files.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv) {
    bw::Window::Settings window{.title = "Brackwold"};
    bw::Application::Settings game;
    std::string size = "1280x720";

    CLI::App options("Brackwold: run a building company, from the driver's seat.");
    options.set_version_flag("--version", "Brackwold " BRACKWOLD_VERSION);
    options.add_option("--data-dir", game.engine.dataDir, "The folder for saves and preferences")->type_name("DIR");
    options.add_option("--size", size, "Of the window, in pixels")->type_name("WxH")->capture_default_str();
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    // Fills the variables bound above, and itself returns from main after --help, --version or a
    // bad option, before a window opens.
    CLI11_PARSE(options, argc, argv);

    try {
        std::tie(window.width, window.height) = bw::ParseScreenSize(size);
        // Still empty when no --data-dir was given.
        if (game.engine.dataDir.empty()) game.engine.dataDir = bw::Files::DefaultFolder();
        game.engine.seed = std::random_device()();
        bw::PlayInWindow(window, game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "brackwold: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
