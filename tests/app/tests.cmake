velmora_add_test(tst_velmora_app SOURCES ${AREA_DIR}/tst_velmora_app.cpp LIBS velmora_ui)
