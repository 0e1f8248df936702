velmora_add_test(tests_tenant tst_announcement_rules SOURCES ${AREA_DIR}/tst_announcement_rules.cpp)
