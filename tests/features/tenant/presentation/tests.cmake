velmora_add_test(tests_tenant tst_tenant_shell SOURCES ${AREA_DIR}/tst_tenant_shell.cpp)
velmora_add_test(tests_tenant tst_bank_accounts_page SOURCES ${AREA_DIR}/tst_bank_accounts_page.cpp)
velmora_add_test(tests_tenant tst_management_overview_page)
velmora_add_test(tests_tenant tst_property_dialogs)
velmora_add_test(tests_tenant tst_unit_edit_dialog)
velmora_add_test(tests_tenant tst_resident_dialogs)
velmora_add_test(tests_tenant tst_dialog_saves
  SOURCES ${AREA_DIR}/tst_dialog_saves.cpp ${AREA_DIR}/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_payment_card
  SOURCES ${AREA_DIR}/tst_payment_card.cpp ${AREA_DIR}/payment_review_fixtures.h)
velmora_add_test(tests_tenant tst_declared_payments_view
  SOURCES ${AREA_DIR}/tst_declared_payments_view.cpp ${AREA_DIR}/payment_review_fixtures.h)
velmora_add_test(tests_tenant tst_charge_run_dialog SOURCES ${AREA_DIR}/tst_charge_run_dialog.cpp ${AREA_DIR}/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_dues_page SOURCES ${AREA_DIR}/tst_dues_page.cpp ${AREA_DIR}/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_unit_statement_dialog SOURCES ${AREA_DIR}/tst_unit_statement_dialog.cpp ${AREA_DIR}/dues_dialog_support.h)
velmora_add_test(tests_tenant tst_report_center_page)
velmora_add_test(tests_tenant tst_finance_page
  SOURCES ${AREA_DIR}/tst_finance_page.cpp ${AREA_DIR}/payment_review_fixtures.h)
velmora_add_test(tests_tenant tst_property_hub_page
  SOURCES ${AREA_DIR}/tst_property_hub_page.cpp ${AREA_DIR}/property_hub_fixture.h)
velmora_add_test(tests_tenant tst_unit_detail_sheet
  SOURCES ${AREA_DIR}/tst_unit_detail_sheet.cpp ${AREA_DIR}/property_hub_fixture.h)
velmora_add_test(tests_tenant tst_tenant_page_arguments)
