/*
 * Draws the chosen pages into PNG files. The page's name is resolved first, so an unknown one
 * fails before the output folder or the renderer is made. One renderer serves the whole run, while
 * each page gets a scratch folder, an engine and a stage of its own. A page is built once, ticked
 * once and then drawn from each of its sights in turn.
 */
#include "gallery/gallery.h"

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/widgets.h"
#include "gallery/stage.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace bw::gallery {
namespace {

namespace fs = std::filesystem;

/// The engine wants a folder for saves and preferences, which the gallery never keeps.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "brackwold-gallery-XXXXXX").string();
        // `mkdtemp` writes the real name over the X's in place, so the pattern holds the folder's
        // path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

std::vector<Page> Chosen(const std::string& name) {
    const std::span<const Page> pages = Pages();
    // No name means every page, in the table's order.
    if (name.empty()) return {pages.begin(), pages.end()};
    for (const Page& page : pages)
        if (page.name == name) return {page};
    std::string known;
    for (const Page& page : pages) known += fmt::format(" {}", page.name);
    throw std::runtime_error(fmt::format("there is no page \"{}\"; the pages are:{}", name, known));
}

void DrawPage(const Page& page, const Settings& settings, Renderer& renderer, std::vector<std::string>& written) {
    // Declared before the engine and so destroyed after it: the folder is there for as long as the
    // engine runs.
    const ScratchFolder scratch;
    Engine engine({.dataDir = scratch.path()});
    Screen::SetSize(settings.width, settings.height);
    Stage stage;
    page.build(stage);
    engine.Tick();

    Camera& camera = *Camera::Main();
    for (const Stage::Sight& sight : stage.sights()) {
        camera.fieldOfView = sight.fieldOfView;
        camera.transform().SetPosition(sight.eye);
        // The eye must be in place first, since the direction to the target is taken from it.
        camera.transform().LookAt(sight.target);
        // With whatever interface a page lays over the world.
        Overlay interface;
        Widgets::Draw(interface);
        renderer.Draw(interface);
        // The sight "hud" of the page "controls-crane" becomes "controls-crane-hud.png". A page's
        // sights need different names, or a later picture replaces an earlier one.
        const std::string path =
            (fs::path(settings.outFolder) / fmt::format("{}-{}.png", page.name, sight.name)).string();
        renderer.ReadPicture()->SavePng(path);
        written.push_back(path);
    }
}

} // namespace

std::vector<std::string> DrawPages(const Settings& settings) {
    const std::vector<Page> pages = Chosen(settings.page);
    fs::create_directories(settings.outFolder);
    // The pictures are made with no window, and only with what every machine that runs the game has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument, 0, here and above, leaves a value that the environment already has, so a
    // caller can choose another driver or version. Both are set before the renderer is
    // constructed.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    Renderer renderer;
    std::vector<std::string> written;
    for (const Page& page : pages) DrawPage(page, settings, renderer, written);
    return written;
}

} // namespace bw::gallery
