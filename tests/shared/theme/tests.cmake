velmora_add_test(tst_app_fonts SOURCES ${AREA_DIR}/tst_app_fonts.cpp LIBS velmora_ui)
