velmora_add_test(tests_tenant tst_communication_repository
  SOURCES ${AREA_DIR}/tst_communication_repository.cpp)
