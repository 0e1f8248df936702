velmora_add_test(tst_date_formats SOURCES ${AREA_DIR}/tst_date_formats.cpp)
velmora_add_test(tst_tenant_formats SOURCES ${AREA_DIR}/tst_tenant_formats.cpp)
