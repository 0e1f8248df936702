velmora_add_test(tst_mesh_background SOURCES ${AREA_DIR}/tst_mesh_background.cpp LIBS velmora_ui)
