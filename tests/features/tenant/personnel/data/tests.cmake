velmora_add_test(tests_devservice tst_shift_demo_service
  SOURCES ${AREA_DIR}/tst_shift_demo_service.cpp)
