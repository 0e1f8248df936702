velmora_add_test(tests_tenant tst_planning_rules)
velmora_add_test(tests_tenant tst_planner_rules SOURCES ${AREA_DIR}/tst_planner_rules.cpp ${AREA_DIR}/../../company_operations/company_operations_fixtures.h)
