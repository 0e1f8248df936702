velmora_add_test(tests_super_admin tst_system_health_page SOURCES ${AREA_DIR}/tst_system_health_page.cpp ${AREA_DIR}/../../console_failure_panel.h)
