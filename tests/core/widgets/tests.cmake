velmora_add_test(tst_app_button SOURCES ${AREA_DIR}/tst_app_button.cpp LIBS velmora_ui)
