# The host against a fake application library, in a folder laid out like an installation.
set(FAKE_HOST_DIR ${CMAKE_BINARY_DIR}/tests/fake_host)
add_library(fake_app SHARED ${AREA_DIR}/fake_engine.cpp)
target_include_directories(fake_app PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(fake_app PRIVATE velmora_settings)
set_target_properties(fake_app PROPERTIES PREFIX "" OUTPUT_NAME app
  LIBRARY_OUTPUT_DIRECTORY ${FAKE_HOST_DIR}/data)
add_custom_target(fake_host ALL
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:velmora> ${FAKE_HOST_DIR}/velmora
  DEPENDS velmora fake_app)

velmora_add_test(tests_host tst_host)
target_compile_definitions(tests_host PRIVATE
  FAKE_HOST_DIR="${FAKE_HOST_DIR}" VELMORA_HOST_PATH="$<TARGET_FILE:velmora>"
  VELMORA_APP_PATH="$<TARGET_FILE:app>")
add_dependencies(tests_host fake_host app)
