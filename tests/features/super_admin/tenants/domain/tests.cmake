velmora_add_test(tests_super_admin tst_installment_preview)
velmora_add_test(tests_super_admin tst_tenant_list_rules SOURCES ${AREA_DIR}/tst_tenant_list_rules.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
velmora_add_test(tests_super_admin tst_temporary_password_generator)
velmora_add_test(tests_super_admin tst_saas_sale_total)
