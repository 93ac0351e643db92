# Third-party libraries. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# The town lies 4 km from the origin, where Bullet's float build is too coarse.
pkg_check_modules(ENGINE_PACKAGES REQUIRED IMPORTED_TARGET
    bullet-float64 egl glesv2 libcurl openal SDL2_image SDL2_ttf tomlplusplus)

# What only the engine's source files may include.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::SDL PkgConfig::ENGINE_PACKAGES glm::glm meshoptimizer::meshoptimizer nlohmann_json::nlohmann_json
    spdlog::spdlog Threads::Threads)
