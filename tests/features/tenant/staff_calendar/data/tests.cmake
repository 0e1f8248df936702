velmora_add_test(tests_tenant tst_employee_calendar_repository
  SOURCES ${AREA_DIR}/tst_employee_calendar_repository.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
velmora_add_test(tests_devservice tst_employee_calendar_demo_service
  SOURCES ${AREA_DIR}/tst_employee_calendar_demo_service.cpp)
