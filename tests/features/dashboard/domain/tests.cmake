velmora_add_test(tst_workspace_frame_rules SOURCES ${AREA_DIR}/tst_workspace_frame_rules.cpp)
velmora_add_test(tst_dashboard_shell_state SOURCES ${AREA_DIR}/tst_dashboard_shell_state.cpp)
