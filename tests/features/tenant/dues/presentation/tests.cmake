velmora_add_test(tests_tenant tst_charge_run_dialog SOURCES ${AREA_DIR}/tst_charge_run_dialog.cpp ${AREA_DIR}/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_dues_page SOURCES ${AREA_DIR}/tst_dues_page.cpp ${AREA_DIR}/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_unit_statement_dialog SOURCES ${AREA_DIR}/tst_unit_statement_dialog.cpp ${AREA_DIR}/dues_dialog_support.h)
