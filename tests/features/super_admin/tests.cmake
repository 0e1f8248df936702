velmora_add_test(tst_super_admin_shell SOURCES ${AREA_DIR}/tst_super_admin_shell.cpp
  LIBS velmora_ui)
