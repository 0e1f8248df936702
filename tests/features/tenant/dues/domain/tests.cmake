velmora_add_test(tests_tenant tst_dues_labels SOURCES ${AREA_DIR}/tst_dues_labels.cpp)
velmora_add_test(tests_tenant tst_charge_run_rules)
