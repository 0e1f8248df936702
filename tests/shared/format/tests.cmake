velmora_add_test(tests_shared tst_date_formats SOURCES ${AREA_DIR}/tst_date_formats.cpp)
velmora_add_test(tests_shared tst_tenant_formats SOURCES ${AREA_DIR}/tst_tenant_formats.cpp)
velmora_add_test(tests_shared tst_shown_figure SOURCES ${AREA_DIR}/tst_shown_figure.cpp)
