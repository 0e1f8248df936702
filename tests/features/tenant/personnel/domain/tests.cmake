velmora_add_test(tests_tenant tst_employee_form_rules
  SOURCES ${AREA_DIR}/tst_employee_form_rules.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_personnel_rules
  SOURCES ${AREA_DIR}/tst_personnel_rules.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_employee_file_rules
  SOURCES ${AREA_DIR}/tst_employee_file_rules.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_shift_rules
  SOURCES ${AREA_DIR}/tst_shift_rules.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
