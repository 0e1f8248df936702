# velmora_add_test(<name> SOURCES ... [LIBS ...] [WRAPPER <script>] [MANUAL])
# One QtTest executable per area, run offscreen. WRAPPER runs it through a script (e.g. one that
# provides a private D-Bus session); MANUAL builds it and leaves the add_test calls to the caller.
set(VELMORA_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMORA_DATA_DIR=${VELMORA_DATA_DIR}")

function(velmora_add_test name)
  cmake_parse_arguments(ARG "MANUAL" "WRAPPER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velmora_settings velmora_test_support Qt6::Test ${ARG_LIBS})
  if(NOT ARG_MANUAL)
    add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT}")
  endif()
endfunction()
