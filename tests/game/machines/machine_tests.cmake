# The machines' tests work whole excavators, which link against the vehicle framework and through it against the
# session, the sites, the map and the other machines. Until all of those have bodies these tests are built only with
# BRACKWOLD_MACHINE_TESTS, as the program "machine-tests", which links today against the stand-ins beside them.
option(BRACKWOLD_MACHINE_TESTS "Build the tests of the work machines" ON)
set(BRACKWOLD_MACHINE_TESTS_FOLDER game/machines)
if(BRACKWOLD_MACHINE_TESTS)
    brackwold_tests(machine-tests FOLDERS ${BRACKWOLD_MACHINE_TESTS_FOLDER} LIBRARIES excavators PkgConfig::SDL)
endif()
