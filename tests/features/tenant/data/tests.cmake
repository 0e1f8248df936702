velmora_add_test(tests_tenant tst_property_models SOURCES ${AREA_DIR}/tst_property_models.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tests_tenant tst_operations_models SOURCES ${AREA_DIR}/tst_operations_models.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tests_tenant tst_property_repository SOURCES ${AREA_DIR}/tst_property_repository.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tests_tenant tst_operations_repository SOURCES ${AREA_DIR}/tst_operations_repository.cpp
  ${AREA_DIR}/model_fixtures.h)
velmora_add_test(tests_devservice tst_tenant_demo_service SOURCES ${AREA_DIR}/tst_tenant_demo_service.cpp)
velmora_add_test(tests_tenant tst_dues_models SOURCES ${AREA_DIR}/tst_dues_models.cpp
  ${AREA_DIR}/dues_fixtures.h)
velmora_add_test(tests_tenant tst_dues_repository SOURCES ${AREA_DIR}/tst_dues_repository.cpp
  ${AREA_DIR}/dues_fixtures.h)
velmora_add_test(tests_devservice tst_dues_demo_service SOURCES ${AREA_DIR}/tst_dues_demo_service.cpp)
velmora_add_test(tests_tenant tst_finance_data SOURCES ${AREA_DIR}/tst_finance_data.cpp)
velmora_add_test(tests_devservice tst_finance_demo_service SOURCES ${AREA_DIR}/tst_finance_demo_service.cpp)
velmora_add_test(tests_tenant tst_reporting_data SOURCES ${AREA_DIR}/tst_reporting_data.cpp)
velmora_add_test(tests_devservice tst_report_demo_service SOURCES ${AREA_DIR}/tst_report_demo_service.cpp)
velmora_add_test(tests_tenant tst_support_tools_repository)
velmora_add_test(tests_devservice tst_support_tools_demo_service SOURCES ${AREA_DIR}/tst_support_tools_demo_service.cpp)
velmora_add_test(tests_tenant tst_large_answers SOURCES ${AREA_DIR}/tst_large_answers.cpp
  ${AREA_DIR}/dues_fixtures.h)
