velmora_add_test(tests_devservice tst_company_record_demo_service
  SOURCES ${AREA_DIR}/tst_company_record_demo_service.cpp)
