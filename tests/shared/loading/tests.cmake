velmora_add_test(tests_shared tst_page_load SOURCES ${AREA_DIR}/tst_page_load.cpp)
