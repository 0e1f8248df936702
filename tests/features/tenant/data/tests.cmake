velmora_add_test(tests_tenant tst_property_models SOURCES ${AREA_DIR}/tst_property_models.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tests_tenant tst_operations_models SOURCES ${AREA_DIR}/tst_operations_models.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tests_tenant tst_property_repository
  SOURCES ${AREA_DIR}/tst_property_repository.cpp
  ${AREA_DIR}/model_fixtures.h ${AREA_DIR}/request_expectations.h)
velmora_add_test(tests_tenant tst_operations_repository
  SOURCES ${AREA_DIR}/tst_operations_repository.cpp
  ${AREA_DIR}/model_fixtures.h ${AREA_DIR}/request_expectations.h)
# Runs the stand-in service's tenant routes over their seed data.
velmora_add_test(tests_devservice tst_tenant_demo_service)
