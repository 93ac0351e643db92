# The driver's commands and fields that play a company (company, resume, save, grant, drive, place, operate,
# catalogue, and the company's fields of state) need the game's session. They are built only with
# BRACKWOLD_DRIVER_COMPANY; without it the driver answers that it has no such command.
option(BRACKWOLD_DRIVER_COMPANY "Build the driver's commands that play a company" ON)

set(BRACKWOLD_DRIVER_COMPANY_SOURCES
    company_commands.cpp company_reports.cpp shortcuts.cpp world.cpp operator/operator.cpp operator/steps.cpp)

if(BRACKWOLD_DRIVER_COMPANY)
    target_compile_definitions(driver PRIVATE BRACKWOLD_DRIVER_COMPANY=1)
else()
    list(TRANSFORM BRACKWOLD_DRIVER_COMPANY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
    get_target_property(driver_sources driver SOURCES)
    list(REMOVE_ITEM driver_sources ${BRACKWOLD_DRIVER_COMPANY_SOURCES})
    set_property(TARGET driver PROPERTY SOURCES ${driver_sources})
endif()
