velmora_add_test(tst_page_load SOURCES ${AREA_DIR}/tst_page_load.cpp)
