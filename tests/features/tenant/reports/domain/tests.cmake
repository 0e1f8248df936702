velmora_add_test(tests_tenant tst_report_labels SOURCES ${AREA_DIR}/tst_report_labels.cpp)
