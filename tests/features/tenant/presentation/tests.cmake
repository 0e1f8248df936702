velmora_add_test(tests_tenant tst_tenant_shell SOURCES ${AREA_DIR}/tst_tenant_shell.cpp)
velmora_add_test(tests_tenant tst_bank_accounts_page SOURCES ${AREA_DIR}/tst_bank_accounts_page.cpp)
velmora_add_test(tests_tenant tst_management_overview_page)
