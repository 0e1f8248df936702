velmora_add_test(tests_resident tst_resident_models SOURCES ${AREA_DIR}/tst_resident_models.cpp
  ${AREA_DIR}/resident_fixtures.h)
velmora_add_test(tests_resident tst_resident_repository SOURCES
  ${AREA_DIR}/tst_resident_repository.cpp ${AREA_DIR}/resident_fixtures.h)
velmora_add_test(tests_devservice tst_resident_demo_service SOURCES
  ${AREA_DIR}/tst_resident_demo_service.cpp)
