# Tests: one QtTest executable per area holds many test objects, and every object is a CTest entry
# of its own, so that `ctest -R`, parallel runs and failure reports stay per object.
#
# velmora_add_test_executable(<executable> [LIBS ...])
#   An area's executable (tests/CMakeLists.txt lists them all).
# velmora_add_test(<executable> <name> [SOURCES ...] [WRAPPER <script>])
#   Adds the test object in <name>.cpp beside the calling tests.cmake (or in SOURCES) to
#   <executable>, and the CTest entry <name>, which runs `[<script>] <executable> <name>`
#   offscreen. The file registers its object with VELMORA_TEST, VELMORA_GUILESS_TEST or
#   VELMORA_APPLESS_TEST (tests/support/test_registry.h) instead of QTEST_MAIN. WRAPPER runs it
#   through a script (e.g. one that provides a private D-Bus session).
set(VELMORA_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMORA_DATA_DIR=${VELMORA_DATA_DIR}")

function(velmora_add_test_executable target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target})
  target_link_libraries(${target} PRIVATE velmora_settings velmora_test_support ${ARG_LIBS})
  # The Qt headers are compiled once, for the support library, and reused by every test.
  target_precompile_headers(${target} REUSE_FROM velmora_test_support)
  velmora_skip_moc_collection_pch(${target})
endfunction()

function(velmora_add_test target name)
  cmake_parse_arguments(ARG "" "WRAPPER" "SOURCES" ${ARGN})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "velmora_add_test(${target} ${name} ...): the first argument names the "
      "test executable the object joins (declared in tests/CMakeLists.txt), the second the object")
  endif()
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${AREA_DIR}/${name}.cpp)
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${target}> ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT}")
endfunction()
