velmora_add_test(tests_tenant tst_communication_repository
  SOURCES ${AREA_DIR}/tst_communication_repository.cpp)
velmora_add_test(tests_devservice tst_communication_demo_service
  SOURCES ${AREA_DIR}/tst_communication_demo_service.cpp)
