velmora_add_test(tests_tenant tst_property_models SOURCES ${AREA_DIR}/tst_property_models.cpp
  ${AREA_DIR}/../../model_fixtures.h)
velmora_add_test(tests_tenant tst_property_repository SOURCES ${AREA_DIR}/tst_property_repository.cpp
  ${AREA_DIR}/../../model_fixtures.h)
velmora_add_test(tests_devservice tst_tenant_demo_service SOURCES ${AREA_DIR}/tst_tenant_demo_service.cpp)
velmora_add_test(tests_tenant tst_property_list_reader)
