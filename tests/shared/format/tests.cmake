velmora_add_test(tst_tenant_formats SOURCES ${AREA_DIR}/tst_tenant_formats.cpp)
