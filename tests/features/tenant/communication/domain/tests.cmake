velmora_add_test(tests_tenant tst_communication_rules SOURCES ${AREA_DIR}/tst_communication_rules.cpp)
velmora_add_test(tests_tenant tst_communication_tab_rules SOURCES ${AREA_DIR}/tst_communication_tab_rules.cpp)
