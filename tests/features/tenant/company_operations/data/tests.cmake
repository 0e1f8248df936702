velmora_add_test(tests_tenant tst_company_operations_models
  SOURCES ${AREA_DIR}/tst_company_operations_models.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_tenant tst_company_operations_repository
  SOURCES ${AREA_DIR}/tst_company_operations_repository.cpp ${AREA_DIR}/../company_operations_fixtures.h)
velmora_add_test(tests_devservice tst_company_operations_demo_service
  SOURCES ${AREA_DIR}/tst_company_operations_demo_service.cpp)
