# The menus' tests play them through the session and the services: see src/content/screens/menus/menus.cmake.
set(BRACKWOLD_MENU_TESTS_FOLDER game/ui/menus)
if(BRACKWOLD_MENUS)
    brackwold_tests(menu-tests FOLDERS ${BRACKWOLD_MENU_TESTS_FOLDER} LIBRARIES content)
endif()
