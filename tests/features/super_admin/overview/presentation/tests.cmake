velmora_add_test(tests_super_admin tst_super_admin_overview_page SOURCES ${AREA_DIR}/tst_super_admin_overview_page.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
