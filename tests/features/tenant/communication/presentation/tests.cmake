velmora_add_test(tests_tenant tst_communication_page SOURCES ${AREA_DIR}/tst_communication_page.cpp)
velmora_add_test(tests_tenant tst_communication_tabs SOURCES ${AREA_DIR}/tst_communication_tabs.cpp)
