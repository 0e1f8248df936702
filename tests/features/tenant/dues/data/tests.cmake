velmora_add_test(tests_tenant tst_dues_models SOURCES ${AREA_DIR}/tst_dues_models.cpp
  ${AREA_DIR}/dues_fixtures.h)
velmora_add_test(tests_tenant tst_dues_repository SOURCES ${AREA_DIR}/tst_dues_repository.cpp
  ${AREA_DIR}/dues_fixtures.h)
velmora_add_test(tests_devservice tst_dues_demo_service SOURCES ${AREA_DIR}/tst_dues_demo_service.cpp)
velmora_add_test(tests_tenant tst_large_answers SOURCES ${AREA_DIR}/tst_large_answers.cpp
  ${AREA_DIR}/dues_fixtures.h)
