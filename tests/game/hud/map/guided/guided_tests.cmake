# The route on the map and the icons that follow the driven vehicle play on a whole `Vehicle` in a session. Until the
# vehicles and the sites link, these tests are built only with BRACKWOLD_MAP_GUIDED_TESTS, as "map-guided-tests".
option(BRACKWOLD_MAP_GUIDED_TESTS "Build the map's tests that need a session and whole vehicles" ON)
set(BRACKWOLD_MAP_GUIDED_TESTS_FOLDER game/hud/map/guided)
if(BRACKWOLD_MAP_GUIDED_TESTS)
    brackwold_tests(map-guided-tests FOLDERS ${BRACKWOLD_MAP_GUIDED_TESTS_FOLDER} LIBRARIES content PkgConfig::SDL)
endif()
