# The tests of the fleet's whole vehicles need the session's classes: see src/content/fleet/fleet.cmake.
set(BRACKWOLD_FLEET_TESTS_FOLDER content/fleet/vehicles)
if(BRACKWOLD_FLEET)
    brackwold_tests(fleet-tests FOLDERS content/fleet LIBRARIES content PkgConfig::SDL)
endif()
