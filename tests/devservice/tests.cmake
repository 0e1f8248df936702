velmora_add_test(tests_devservice tst_demo_service SOURCES ${AREA_DIR}/tst_demo_service.cpp)
velmora_add_test(tests_devservice tst_record_routes SOURCES ${AREA_DIR}/tst_record_routes.cpp)
velmora_add_test(tests_devservice tst_dev_http_server SOURCES ${AREA_DIR}/tst_dev_http_server.cpp)
