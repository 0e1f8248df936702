velmora_add_test(tst_lazy_indexed_stack SOURCES ${AREA_DIR}/tst_lazy_indexed_stack.cpp
  LIBS velmora_ui)
velmora_add_test(tst_velmora_app_shell SOURCES ${AREA_DIR}/tst_velmora_app_shell.cpp
  LIBS velmora_ui)
