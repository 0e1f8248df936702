velmora_add_test(tests_super_admin tst_platform_overview_figures SOURCES ${AREA_DIR}/tst_platform_overview_figures.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
