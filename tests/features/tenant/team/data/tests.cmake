velmora_add_test(tests_tenant tst_team_data SOURCES ${AREA_DIR}/tst_team_data.cpp)
velmora_add_test(tests_devservice tst_team_demo_service SOURCES ${AREA_DIR}/tst_team_demo_service.cpp)
