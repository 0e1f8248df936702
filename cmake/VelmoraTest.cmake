# Tests: one QtTest executable per area holds many test objects, and every object is a CTest entry
# of its own, so that `ctest -R`, parallel runs and failure reports stay per object.
#
# velmora_add_test_executable(<executable> [LIBS ...])
#   An area's executable (tests/CMakeLists.txt lists them all).
# velmora_add_test(<executable> <name> [SOURCES ...] [WRAPPER <script>] [TIMEOUT <seconds>]
#                  [FULL_STACKS])
#   Adds the test object in <name>.cpp beside the calling tests.cmake (or in SOURCES) to
#   <executable>, and the CTest entry <name>, which runs `[<script>] <executable> <name>`
#   offscreen. The file registers its object with VELMORA_TEST, VELMORA_GUILESS_TEST or
#   VELMORA_APPLESS_TEST (tests/support/test_registry.h) instead of QTEST_MAIN. WRAPPER runs it
#   through a script (e.g. one that provides a private D-Bus session). TIMEOUT is the time the
#   object may take in a plain build (300 s unless given). FULL_STACKS: under the sanitizers, a
#   leak the object meets is suppressed by a name inside the toolkit (tests/sanitizer.supp), which
#   only a fully unwound allocation stack shows.

# How many times longer a test takes in a sanitizer build, and more on a machine busy with other
# work. Every bound on a test's time is stretched by it: the object's and each test function's
# time here, and the tests' own waits (tests/support/slow_build.h). A bound is how long a test may
# take before it is stopped as failed, never how long a passing test takes.
if(VELMORA_SANITIZE)
  set(VELMORA_SLOW_BUILD_FACTOR 10)
else()
  set(VELMORA_SLOW_BUILD_FACTOR 1)
endif()

set(VELMORA_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMORA_DATA_DIR=${VELMORA_DATA_DIR}")
# Leaks inside the toolkit and libraries are suppressed by name. An allocation's stack is unwound
# by frame pointers, which stop at the first library built without them; unwinding every
# allocation fully instead makes every test several times slower (a page's test 16 s instead of
# 2.3 s), so only the objects that need it do (FULL_STACKS).
set(VELMORA_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer.supp")

function(velmora_add_test_executable target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target})
  target_link_libraries(${target} PRIVATE velmora_settings velmora_test_support ${ARG_LIBS})
  # The Qt headers are compiled once, for the support library, and reused by every test.
  target_precompile_headers(${target} REUSE_FROM velmora_test_support)
  velmora_skip_moc_collection_pch(${target})
endfunction()

function(velmora_add_test target name)
  cmake_parse_arguments(ARG "FULL_STACKS" "WRAPPER;TIMEOUT" "SOURCES" ${ARGN})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "velmora_add_test(${target} ${name} ...): the first argument names the "
      "test executable the object joins (declared in tests/CMakeLists.txt), the second the object")
  endif()
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${AREA_DIR}/${name}.cpp)
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${target}> ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # A test function that runs too long is stopped by QtTest a minute before the object's time is
  # up, so that the report names it.
  math(EXPR timeout "${ARG_TIMEOUT} * ${VELMORA_SLOW_BUILD_FACTOR}")
  math(EXPR function_timeout_ms "(${ARG_TIMEOUT} - 60) * 1000 * ${VELMORA_SLOW_BUILD_FACTOR}")
  set(environment "${VELMORA_TEST_ENVIRONMENT};QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}")
  if(VELMORA_SANITIZE)
    set(lsan_options "${VELMORA_LSAN_OPTIONS}")
    if(ARG_FULL_STACKS)
      string(APPEND lsan_options ":fast_unwind_on_malloc=0")
    endif()
    list(APPEND environment "LSAN_OPTIONS=${lsan_options}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
endfunction()
