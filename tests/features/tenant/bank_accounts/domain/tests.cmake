velmora_add_test(tests_tenant tst_bank_account_rules SOURCES ${AREA_DIR}/tst_bank_account_rules.cpp)
