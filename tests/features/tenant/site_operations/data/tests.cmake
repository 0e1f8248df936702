velmora_add_test(tests_tenant tst_operations_models SOURCES ${AREA_DIR}/tst_operations_models.cpp
  ${AREA_DIR}/../../model_fixtures.h)
velmora_add_test(tests_tenant tst_operations_repository SOURCES ${AREA_DIR}/tst_operations_repository.cpp
  ${AREA_DIR}/../../model_fixtures.h)
