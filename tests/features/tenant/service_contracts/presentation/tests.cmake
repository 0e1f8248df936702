velmora_add_test(tests_tenant tst_service_contracts_page
  SOURCES ${AREA_DIR}/tst_service_contracts_page.cpp ${AREA_DIR}/../../model_fixtures.h
          ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
