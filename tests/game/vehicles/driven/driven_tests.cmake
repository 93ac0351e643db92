# The tests of what plays on a whole `Vehicle`: the driving camera's rig and the lamps. A vehicle links against the
# session, the map and the machines that it deals with, so until those have bodies these tests are built only with
# BRACKWOLD_DRIVEN_TESTS, as the program "driven-tests".
option(BRACKWOLD_DRIVEN_TESTS "Build the tests that need whole vehicles" ON)
set(BRACKWOLD_DRIVEN_TESTS_FOLDER game/vehicles/driven)
if(BRACKWOLD_DRIVEN_TESTS)
    brackwold_tests(driven-tests FOLDERS ${BRACKWOLD_DRIVEN_TESTS_FOLDER} LIBRARIES content PkgConfig::SDL)
endif()
