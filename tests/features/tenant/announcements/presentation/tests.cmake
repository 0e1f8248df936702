velmora_add_test(tests_tenant tst_announcements_page SOURCES
  ${AREA_DIR}/tst_announcements_page.cpp)
