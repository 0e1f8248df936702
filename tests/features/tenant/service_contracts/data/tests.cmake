velmora_add_test(tests_tenant tst_service_contract_bodies)
velmora_add_test(tests_tenant tst_service_contract_models
  SOURCES ${AREA_DIR}/tst_service_contract_models.cpp ${AREA_DIR}/../../model_fixtures.h)
velmora_add_test(tests_tenant tst_service_contract_repository
  SOURCES ${AREA_DIR}/tst_service_contract_repository.cpp ${AREA_DIR}/../../model_fixtures.h)
velmora_add_test(tests_devservice tst_service_contract_demo_service
  SOURCES ${AREA_DIR}/tst_service_contract_demo_service.cpp)
