velmora_add_test(tests_tenant tst_reporting_data SOURCES ${AREA_DIR}/tst_reporting_data.cpp)
velmora_add_test(tests_devservice tst_report_demo_service SOURCES ${AREA_DIR}/tst_report_demo_service.cpp)
