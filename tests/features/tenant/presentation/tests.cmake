velmora_add_test(tst_tenant_shell SOURCES ${AREA_DIR}/tst_tenant_shell.cpp LIBS velmora_ui)
velmora_add_test(tst_bank_accounts_page SOURCES ${AREA_DIR}/tst_bank_accounts_page.cpp LIBS velmora_ui)
