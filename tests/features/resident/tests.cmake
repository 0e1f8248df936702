velmora_add_test(tst_resident_shell SOURCES ${AREA_DIR}/tst_resident_shell.cpp LIBS velmora_ui)
