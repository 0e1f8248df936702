velmora_add_test(tst_tenant_kit_tones SOURCES ${AREA_DIR}/tst_tenant_kit_tones.cpp LIBS velmora_ui)
velmora_add_test(tst_tenant_page_header SOURCES ${AREA_DIR}/tst_tenant_page_header.cpp
  LIBS velmora_ui)
velmora_add_test(tst_tenant_table SOURCES ${AREA_DIR}/tst_tenant_table.cpp LIBS velmora_ui)
velmora_add_test(tst_tenant_page_blocks SOURCES ${AREA_DIR}/tst_tenant_page_blocks.cpp
  LIBS velmora_ui)
