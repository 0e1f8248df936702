velmora_add_test(tst_workspace_frame_rules SOURCES ${AREA_DIR}/tst_workspace_frame_rules.cpp)
