# The HUD's parts that read the driven machine and the tracked site play on whole vehicles and on a building that runs
# its steps. Until those link, these tests are built only with BRACKWOLD_HUD_SITE_TESTS, as "hud-site-tests".
option(BRACKWOLD_HUD_SITE_TESTS "Build the HUD's tests that need whole vehicles and buildings" ON)
set(BRACKWOLD_HUD_SITE_TESTS_FOLDER game/hud/site)
if(BRACKWOLD_HUD_SITE_TESTS)
    brackwold_tests(hud-site-tests FOLDERS ${BRACKWOLD_HUD_SITE_TESTS_FOLDER} LIBRARIES content PkgConfig::SDL)
    target_sources(hud-site-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/game/construction/building/building_fixture.cpp)
endif()
