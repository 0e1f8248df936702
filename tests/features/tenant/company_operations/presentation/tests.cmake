velmora_add_test(tests_tenant tst_calendar_palette)
velmora_add_test(tests_tenant tst_calendar_event_form
  SOURCES ${AREA_DIR}/tst_calendar_event_form.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_bulk_planning_form
  SOURCES ${AREA_DIR}/tst_bulk_planning_form.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_overtime_form
  SOURCES ${AREA_DIR}/tst_overtime_form.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_employee_calendar
  SOURCES ${AREA_DIR}/tst_employee_calendar.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_personnel_page
  SOURCES ${AREA_DIR}/tst_personnel_page.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_form
  SOURCES ${AREA_DIR}/tst_employee_form.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_company_record_dialog)
velmora_add_test(tests_tenant tst_office_expenses_page)
velmora_add_test(tests_tenant tst_employee_event_dialogs
  SOURCES ${AREA_DIR}/tst_employee_event_dialogs.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_employee_profile_panel
  SOURCES ${AREA_DIR}/tst_employee_profile_panel.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_file
  SOURCES ${AREA_DIR}/tst_employee_file.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_file_card
  SOURCES ${AREA_DIR}/tst_employee_file_card.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_shift_dialogs
  SOURCES ${AREA_DIR}/tst_shift_dialogs.cpp ${AREA_DIR}/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_shift_management
  SOURCES ${AREA_DIR}/tst_shift_management.cpp ${AREA_DIR}/../company_operations_fixtures.h)
