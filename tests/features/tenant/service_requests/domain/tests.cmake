velmora_add_test(tests_tenant tst_request_rules SOURCES ${AREA_DIR}/tst_request_rules.cpp)
