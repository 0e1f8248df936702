velmora_add_test(tests_tenant tst_service_requests_page
  SOURCES ${AREA_DIR}/tst_service_requests_page.cpp ${AREA_DIR}/../../model_fixtures.h)
