velmora_add_test(tests_tenant tst_bank_accounts_page SOURCES ${AREA_DIR}/tst_bank_accounts_page.cpp)
