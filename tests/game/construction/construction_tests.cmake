# The tests of sites, buildings and the pit play a project through the session, which links against the vehicles,
# the map, the machines and the contracts that it deals with. Until all of those have bodies these tests are built
# only with BRACKWOLD_CONSTRUCTION_TESTS, as the program "construction-tests".
option(BRACKWOLD_CONSTRUCTION_TESTS "Build the tests that play a project on a site" ON)
set(BRACKWOLD_CONSTRUCTION_TESTS_FOLDERS game/construction/building game/construction/sites game/ground
                                        game/construction/landmarks/sites game/construction/delivery)
if(BRACKWOLD_CONSTRUCTION_TESTS)
    brackwold_tests(construction-tests FOLDERS ${BRACKWOLD_CONSTRUCTION_TESTS_FOLDERS} LIBRARIES content PkgConfig::SDL)
endif()
