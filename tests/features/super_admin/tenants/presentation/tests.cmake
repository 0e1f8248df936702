velmora_add_test(tests_super_admin tst_tenant_admin_page SOURCES ${AREA_DIR}/tst_tenant_admin_page.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
velmora_add_test(tests_super_admin tst_tenant_detail_page SOURCES ${AREA_DIR}/tst_tenant_detail_page.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
velmora_add_test(tests_super_admin tst_tenant_create_form SOURCES ${AREA_DIR}/tst_tenant_create_form.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
