# The excavators are whole vehicles, which link against the session, the sites, the map and the other machines. Until
# all of those have bodies, and unless BRACKWOLD_FLEET is set, they are a library of their own, "excavators", which the
# game does not register and only the machines' tests link; otherwise they are part of the content.
file(GLOB_RECURSE excavator_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(BRACKWOLD_FLEET)
    add_library(excavators INTERFACE)
    target_link_libraries(excavators INTERFACE content)
else()
    get_target_property(content_sources content SOURCES)
    list(REMOVE_ITEM content_sources ${excavator_sources})
    set_property(TARGET content PROPERTY SOURCES ${content_sources})
    add_library(excavators STATIC ${excavator_sources})
    target_precompile_headers(excavators PRIVATE ${BRACKWOLD_COMMON_HEADERS})
    target_link_libraries(excavators PUBLIC content)
endif()
