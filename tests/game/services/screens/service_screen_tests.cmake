# The services' screens are made with the kit, whose controls click through the interface's sounds: like the menus
# (src/content/screens/menus/menus.cmake), they and their tests are built only with BRACKWOLD_MENUS.
set(BRACKWOLD_SERVICE_SCREEN_TESTS_FOLDER game/services/screens)
if(BRACKWOLD_MENUS)
    brackwold_tests(service-screen-tests FOLDERS ${BRACKWOLD_SERVICE_SCREEN_TESTS_FOLDER} LIBRARIES content)
endif()
