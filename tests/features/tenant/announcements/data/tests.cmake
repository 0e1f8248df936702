velmora_add_test(tests_devservice tst_announcement_demo_service
  SOURCES ${AREA_DIR}/tst_announcement_demo_service.cpp)
