velmora_add_test(tests_tenant tst_tenant_shell SOURCES ${AREA_DIR}/tst_tenant_shell.cpp)
velmora_add_test(tests_tenant tst_tenant_page_arguments)
