velmora_add_test(tests_tenant tst_finance_data SOURCES ${AREA_DIR}/tst_finance_data.cpp)
velmora_add_test(tests_devservice tst_finance_demo_service SOURCES ${AREA_DIR}/tst_finance_demo_service.cpp)
