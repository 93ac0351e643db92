# The fleet's vehicles act through the session, the machines and the map, not all of which have bodies yet. Until they
# do, the game starts without them and their vehicle tests are left out of content-tests, unless BRACKWOLD_FLEET is
# set; those tests are then the program "fleet-tests". Their models and chassis are tested either way.
option(BRACKWOLD_FLEET "Start the game with the fleet's vehicles, and build their tests" ON)
if(BRACKWOLD_FLEET)
    target_compile_definitions(content PRIVATE BRACKWOLD_FLEET=1)
endif()
