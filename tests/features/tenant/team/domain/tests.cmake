velmora_add_test(tests_tenant tst_team_rules SOURCES ${AREA_DIR}/tst_team_rules.cpp)
