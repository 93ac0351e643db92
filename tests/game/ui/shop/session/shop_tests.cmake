# The dealer's, the project panels' and the summary's tests play them through the session and draw their screens,
# which link against the vehicles, the map, the tutorial, the sounds and the contracts. Until all of those have
# bodies these tests are built only with BRACKWOLD_SHOP_TESTS, as the program "shop-tests".
option(BRACKWOLD_SHOP_TESTS "Build the tests that buy vehicles and start and finish projects" ON)
set(BRACKWOLD_SHOP_TESTS_FOLDER game/ui/shop/session)
if(BRACKWOLD_SHOP_TESTS)
    brackwold_tests(shop-tests FOLDERS ${BRACKWOLD_SHOP_TESTS_FOLDER} LIBRARIES content PkgConfig::SDL)
endif()
