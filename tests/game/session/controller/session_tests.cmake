# The session controller's tests play a company through `GameController`, and so link against the vehicles, sites,
# tools, loose products and services that it drives. Until all of those have bodies they are built only with
# BRACKWOLD_SESSION_TESTS, as the program "session-tests".
option(BRACKWOLD_SESSION_TESTS "Build the tests of the session controller" ON)
set(BRACKWOLD_SESSION_TESTS_FOLDER game/session/controller)
if(BRACKWOLD_SESSION_TESTS)
    brackwold_tests(session-tests FOLDERS ${BRACKWOLD_SESSION_TESTS_FOLDER} LIBRARIES content)
endif()
