velmora_add_test(tests_super_admin tst_white_label_media_section SOURCES ${AREA_DIR}/tst_white_label_media_section.cpp ${AREA_DIR}/../../console_tenant_fixtures.h)
