# velmora_add_test(<name> SOURCES ... [LIBS ...])
# One QtTest executable per area; every test runs offscreen with its own settings and store.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velmora_settings velmora_test_support Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMORA_DATA_DIR=${VELMORA_DATA_DIR}")
endfunction()
