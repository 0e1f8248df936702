velmora_add_test(tst_dashboard_page SOURCES ${AREA_DIR}/tst_dashboard_page.cpp LIBS velmora_ui)
