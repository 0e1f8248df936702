velmora_add_test(tst_tenant_shell SOURCES ${AREA_DIR}/tst_tenant_shell.cpp LIBS velmora_ui)
