velmora_add_test(tests_tenant tst_service_contract_rules
  SOURCES ${AREA_DIR}/tst_service_contract_rules.cpp ${AREA_DIR}/../../model_fixtures.h)
