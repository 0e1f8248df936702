velmora_add_test(tst_property_models SOURCES ${AREA_DIR}/tst_property_models.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tst_operations_models SOURCES ${AREA_DIR}/tst_operations_models.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tst_property_repository SOURCES ${AREA_DIR}/tst_property_repository.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tst_operations_repository SOURCES ${AREA_DIR}/tst_operations_repository.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tst_tenant_demo_service SOURCES ${AREA_DIR}/tst_tenant_demo_service.cpp
  LIBS devservice_demo)
target_compile_definitions(tst_tenant_demo_service PRIVATE
  DEVSERVICE_SEED_DIR="${DEVSERVICE_SEED_DIR}")
add_dependencies(tst_tenant_demo_service devservice_seed)
