# The start-up scenes and the menus act through the session, the vehicles, the outside services and the interface's
# sounds, not all of which have bodies yet. Until they do, the game starts without the menus, and their tests are
# left out of game-tests, unless BRACKWOLD_MENUS is set; their tests are then the program "menu-tests".
option(BRACKWOLD_MENUS "Start the game with its menus, and build their tests" ON)
if(BRACKWOLD_MENUS)
    target_compile_definitions(content PRIVATE BRACKWOLD_MENUS=1)
endif()
