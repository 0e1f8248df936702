# A screen reader's walk over the whole client against the demo service, on a display and an
# accessibility bus of its own.
velmora_add_test(tests_accessibility tst_accessibility_walk
  WRAPPER ${AREA_DIR}/with_accessibility_bus.sh TIMEOUT 900)
target_sources(tests_accessibility PRIVATE ${AREA_DIR}/atspi_walker.h ${AREA_DIR}/atspi_walker.cpp
  ${PROJECT_SOURCE_DIR}/tests/screen_reader/atspi_client.h
  ${PROJECT_SOURCE_DIR}/tests/screen_reader/atspi_client.cpp)
target_include_directories(tests_accessibility PRIVATE ${PROJECT_SOURCE_DIR}/tests/screen_reader)
# Every page of the three workspaces against the demo service, every painted text read against its
# pixels in both themes and measured against its box at 1600 and 700 pixels.
velmora_add_test(tests_accessibility tst_contrast_sweep TIMEOUT 900)
target_sources(tests_accessibility PRIVATE ${AREA_DIR}/signed_in_client.h
  ${AREA_DIR}/signed_in_client.cpp ${AREA_DIR}/seeded_copies.h ${AREA_DIR}/seeded_copies.cpp)
# Every page of the three workspaces against the demo service in the real window at 1600 and 700
# pixels: its main content seen, its first item opened by a click.
velmora_add_test(tests_accessibility tst_visible_content_sweep TIMEOUT 900)
# The whole client against the demo service in the real window: where the keyboard focus goes when
# a view or a dialog closes, and where the page stays scrolled after a change in it.
velmora_add_test(tests_accessibility tst_focus_and_scroll TIMEOUT 600)
