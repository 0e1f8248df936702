velmora_add_test(tests_tenant tst_tenant_workspace_rules SOURCES ${AREA_DIR}/tst_tenant_workspace_rules.cpp)
velmora_add_test(tests_tenant tst_tenant_page_arguments SOURCES ${AREA_DIR}/tst_tenant_page_arguments.cpp)
