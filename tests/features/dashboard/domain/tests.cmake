velmora_add_test(tst_dashboard_shell_state SOURCES ${AREA_DIR}/tst_dashboard_shell_state.cpp)
