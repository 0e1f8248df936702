velmora_add_test(tests_tenant tst_personnel_page
  SOURCES ${AREA_DIR}/tst_personnel_page.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_form
  SOURCES ${AREA_DIR}/tst_employee_form.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_event_dialogs
  SOURCES ${AREA_DIR}/tst_employee_event_dialogs.cpp ${AREA_DIR}/../../staff_calendar/presentation/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_employee_profile_panel
  SOURCES ${AREA_DIR}/tst_employee_profile_panel.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_file
  SOURCES ${AREA_DIR}/tst_employee_file.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_file_card
  SOURCES ${AREA_DIR}/tst_employee_file_card.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_shift_dialogs
  SOURCES ${AREA_DIR}/tst_shift_dialogs.cpp ${AREA_DIR}/../../staff_calendar/presentation/planning_dialog_support.h)
velmora_add_test(tests_tenant tst_shift_management
  SOURCES ${AREA_DIR}/tst_shift_management.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
