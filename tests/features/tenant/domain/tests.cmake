velmora_add_test(tests_tenant tst_bank_account_rules SOURCES ${AREA_DIR}/tst_bank_account_rules.cpp)
velmora_add_test(tests_tenant tst_unit_edit_rules SOURCES ${AREA_DIR}/tst_unit_edit_rules.cpp)
velmora_add_test(tests_tenant tst_dues_labels SOURCES ${AREA_DIR}/tst_dues_labels.cpp)
velmora_add_test(tests_tenant tst_management_overview_rules)
velmora_add_test(tests_tenant tst_register_form_rules)
velmora_add_test(tests_tenant tst_declared_payment_rules
  SOURCES ${AREA_DIR}/tst_declared_payment_rules.cpp ${AREA_DIR}/../data/dues_fixtures.h)
velmora_add_test(tests_tenant tst_charge_run_rules)
velmora_add_test(tests_tenant tst_property_hub_rules)
